<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="Menu">
        <source></source>
        <translation>菜单</translation>
    </message>
    <message id="Tolvi Study">
        <source></source>
        <translation>Tolvi Study</translation>
    </message>
    <message id="Quick capture">
        <source></source>
        <translation>速记</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>稍后要问的问题、考试日期、要查的东西。</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>输入笔记…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>科目</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>立即保存在这台电脑上，不用 AI。</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>设置</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>欢迎</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>学习</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>结束学习</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>立即学习</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>新建科目</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>概念</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>文档库</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>计划</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>进度</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>掌握度、预测与实际成绩的对比、你的错题，以及 AI 花费。</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>搜索科目、主题、概念、资料和文档</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>正在搜索…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>未找到结果</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>移动</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>打开</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>最近搜索</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>清除</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>搜索</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>科目</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>新建科目 (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>还没有科目。按 Ctrl+N 添加第一个。</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>速记 (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>设置 (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>显示侧边栏 (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>隐藏侧边栏 (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>不耗 token</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>更多</translation>
    </message>
    <message id="Tolvi %1">
        <source></source>
        <translation>Tolvi %1</translation>
    </message>
    <message id="Tolvi">
        <source></source>
        <translation>Tolvi</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>你</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>导师</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>重试</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>隐藏答案</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>显示答案</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>空格</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>继续</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>的要点已回忆出</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>不太对</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>你漏掉的</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>你答对的</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>用了提示</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>申请重新评分</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>为什么应该多给分？</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>申请</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>正在用更强的模型重新评估…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>这个环节没有概念。</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>请先用你的资料生成概念图。</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>要点</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>已回忆出</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>尚未回忆出</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>报告错误信息</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>换个方式讲解</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>选择文件…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>选择文件夹…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>选择…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>回到学习</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>上移</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>下移</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>你的答案</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>提示</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>参考答案</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>正在评分…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>没关系，答案是这样的。</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>正确选项已在上方标出。</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>这个答案还没评分。</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>已保存。它会和接下来的几个答案一起评分，你不用等。</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>在下方重试时会进行评分。</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>得分和反馈会显示在这里和右侧列表中。</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>隐藏参考答案</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>显示参考答案</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>我不知道</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>提交</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>正在按得分点评分…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>交卷并评分</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>有些答案无法评分。</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>正在统一批改你的主观题…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>开始输入…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>停止</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>口述</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>我什么都不记得了</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>检查</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>正在与你的资料比对…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>没有要复习的错题。</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>不错。答错的题之后会出现在这里。</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>思考中…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>发送</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>结束对话</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>正在编写例题…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>你的作答</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>在这里解答“轮到你了”中的题目…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>正在检查你的答案…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>检查我的答案</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>连接 AI</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study 会使用你已付费的套餐，并为每项任务挑选够用且最便宜的模型。</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>重新检测</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>API 密钥和本地模型：设置 → AI 服务商</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>上个月</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>下个月</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名称</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>日期</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>类型</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>权重</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>及格线</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>评分制</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>两者之后都可以更改，也可以为每个科目单独设置语言。</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>应用语言</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>按钮和菜单</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>学习语言</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>AI 讲解和提问所用的语言（科目另有设置时除外）</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>你怎样学得最好？</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>答案没有对错。它会影响每次学习，随时可在设置中更改。</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>开始学新内容时，什么对你最有帮助？</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>你喜欢怎么学？选几个吧。</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>怎样才记得牢？</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>返回</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>暂时跳过</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>你喜欢什么风格？</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>讲解要多深入？</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>我该用什么语气和你说话？</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>你一次能专注多久？</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>评分要多严格？</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>都准备好了，快速检查一下吧。</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>再添加一场考试</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>资料里没找到考试。添加一场，计划才知道日期。</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>主题和概念</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>资料</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>这需要一两分钟。文件在这台电脑上读取，AI 每个文件只读一次。</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>正在这台电脑上读取你的文件</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>正在识别课程和你的考试</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>正在生成概念图：主题、概念、闪卡</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>正在安排你的每日计划</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>跳过，不用 AI 直接完成</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>你的第一个科目</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>把你手头的所有东西都拖进来：课件、习题、往年试卷及答案、课程说明、笔记。整个文件夹也可以。我会找出课程、你的考试以及考试内容。</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>科目名称（可选，我可以自己找到）</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>我知道考试日期</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>将文件或文件夹拖到这里，或点击选择</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF、PowerPoint、Word、文本、笔记照片、录音</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>或粘贴文本</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>课程信息、考试规则、课件文字、笔记…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>选择课程文件</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>学得更少，记得更多。</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>先回答几个关于你学习方式的问题，然后把一个科目的所有资料都拖进来：课件、习题、往年试卷、笔记。Tolvi Study 会建好这个科目和你的第一场考试，并安排好考试前的每一天。</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>先回忆，只讲解你漏掉的部分</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>整个文件夹一次导入，按类型和课程顺序整理</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>使用你的 Claude 或 ChatGPT 套餐，尽量少用 token</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>所有数据都留在这台电脑上</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>当前版本还无法显示这类环节。跳过它即可继续学习。</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>跳过此环节</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>已暂停</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>继续</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>你的订阅用量上限（以上一次 AI 调用返回的数据为准）</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>本轮完成</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>继续学习下一批最紧急的概念，或者到此为止，查看报告。</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>继续学习</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>暂停</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>学习完成</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>错误类型</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>复习安排</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>还没有学习任何内容。</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>再学 15 分钟</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>返回“今天”</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>学习方案</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>时长</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>不限时：一轮接一轮，随时可以停</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>目标</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>可选，学习时显示</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>例如：把第 4 章吃透</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>请先添加一个科目。</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>范围</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>精力</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>低 = 开头更轻松，专注环节更短</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>模式组合</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>留空则使用学习方案中的偏好</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>开始</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>添加服务商</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>已添加</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>隐私</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>所有数据都留在这台电脑上。Tolvi 没有服务器：只有在你开始某项任务时，完成它所需的文本才会发送给你选择的 AI。</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>仅用本地模型读取资料</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama 或 LM Studio。较慢，但完全私密。</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>你的数据</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>全部备份</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>每个科目一个文件，包含笔记和成绩</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>导出…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>已保存的回答</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>讲解会直接复用，不再重复请求</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>数据文件夹</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>科目未单独设置语言时使用</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>学习界面使用课程语言</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>外观</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>配色</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>跟随系统</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>浅色</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>深色</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>文字大小</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>较小</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>默认</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>较大</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>提醒</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>每日提醒</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>提醒时间</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>将学习环节添加到日历</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>学习方式</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>起步方式</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>图片和图表</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>每次讲解会多用一点 token</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>关</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>有帮助时</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>始终</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>偏好的方法</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>讲解</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>详细程度</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>简短</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>普通</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>深入</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>语气</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>添加</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>例子</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>类比</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>记忆口诀</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>检查答案</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>评分</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>宽松</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>适中</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>像真正的阅卷老师</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>提示</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>不提示</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>我要时才给</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>答错一次后</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>已展开</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>已收起</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>专注与休息</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>复习</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>越高：卡片越早再次出现、遗忘越少，但复习量更大</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>每日新卡片</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>口头回答</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>评分时对口头禅和听错的术语有多宽容</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>使用此方案</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>使用中</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>安装</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>免费</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>使用 %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>模型 ID</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>质量</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>输入 $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>输出 $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 支持读图</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>移除模型</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>使用此服务商</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>CLI 路径（可选）</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>基础 URL</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>API 密钥（存于密钥环）</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>保存密钥</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>模型：质量是初始估计（1–10），路由会根据你的结果调整。价格单位为美元/百万 token。</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>添加模型</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>移除服务商</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi 会为每项任务挑选够用且最便宜的模型。优先使用订阅，其次才用 API 密钥。</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>添加服务商</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>正在检测…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>模型选择方式</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>更省 token，还是回答更好</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>更省 token</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>回答更好</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>优先使用我的订阅</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>API 密钥每月上限</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>各模型分工</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>目前各任务会交给：</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>最近的 AI 调用</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>还没有调用</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>关闭设置</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>删除卡片</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>概念图</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>重建概念图</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>将新增和修改过的文件整理成主题、概念和闪卡</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>添加概念</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>新主题</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>主题</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>掌握度</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>优先级</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>还没有概念图。先添加资料，再点“重建概念图”。</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>重命名主题</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>讲解</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>对比…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>例题</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>考考我</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>要点：每次提示都视为正确的内容</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>要点</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>移除</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>添加要点</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>报告错误信息</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>之后每次涉及这个概念的提示都会附上你的更正，出错的模型也会被降低信任度。</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>哪里错了？正确的是什么？</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>报告</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>笔记</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>你自己的笔记</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>卡片</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>生成的文档</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>生成</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>请先生成概念图：文档是基于它生成的。</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>已生成</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>暂无</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>基于概念图而非完整文件生成，所以很省钱。</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>删除</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>复制</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>另存为…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>拖入文件或文件夹即可添加</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>文件夹里套文件夹也没问题：所有内容都会按类型和课程顺序整理。文件在这台电脑上读取；生成概念图之前不会发送任何内容。</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>考试</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>时间</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>分钟</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>占总成绩的比例</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>及格规则</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>例如：≥ 5.5，或每部分 ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>允许携带</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>计算器、公式表、开卷 …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>补考</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>主题</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>不选 = 整个科目</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>你的实际成绩</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>考试后：与预测对比</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>例如：7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>删除考试</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>所有科目的总结、速查表、复习清单、思维导图等。</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>还没有生成任何内容</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>打开科目 → 生成的文档。</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>修正转写</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>恢复原文</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>取消关联</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>修正转写…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>重新生成概念图</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>用此文件生成概念图</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>关联到…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>显示原文件</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>失败</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>粘贴文本或链接</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>名称，例如：统计学 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>第一场考试日期</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>导入共享的科目…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>正在导入…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>创建</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>添加文本或网页</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>标题</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://…（可选）</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>链接</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>或在此粘贴文本</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>正在读取页面…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>预览</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>编辑</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>学习这个</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>导出给同学…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>科目设置</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>更多操作</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>添加考试</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>完整备份…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>取消归档</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>归档</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>删除科目…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>其考试、概念图、卡片和资料都会一并删除，且无法撤销。</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>删除科目</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>课程代码</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>学期</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>例如：大二，第 3 学段</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>资料和 AI 回答所用的语言。留空 = 应用默认。</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>评分制</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>及格</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>及格分</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>目标成绩</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>颜色</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>分享给同学</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>概念图、闪卡、考试和生成的资料。你的答案、笔记和成绩会留在这里。</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>重命名…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>学习此主题</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>删除主题</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>重启后生效</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>搜索 (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>识别文件类型</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>生成概念图</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>制作闪卡</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>对比</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>回忆：查漏补缺</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>检查讲解</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>出测验题</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>给答案评分</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>重新评分</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>模拟考试</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>导师对话</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>生成资料</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>学习报告</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>读取图片</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>设置科目</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>使用这台电脑上的 Claude Code 应用和你的 Pro 或 Max 套餐。安装后运行一次 `claude` 并登录。</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>使用 Codex CLI 和你的 ChatGPT 套餐。用 `npm i -g @openai/codex` 安装，然后运行 `codex login`。</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>使用 Gemini CLI 和你的 Google 账号。用 `npm i -g @google/gemini-cli` 安装，运行一次 `gemini` 并登录。</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI、OpenRouter、Groq、Mistral、DeepSeek，或本地的 Ollama / LM Studio 服务器。</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>极快地做出是/否和选择判断。它不能写文本，所以 Tolvi Study 只用它即时检查简答题和填空题；其他任务都交给你的其他服务商。密钥获取自 </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>这台电脑上没有安装 %1。</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 尚未登录。</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>服务商返回了 %1： </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>无法读取 AI 的回答： </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>回答为空。</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>没有连接 AI 服务商。请打开 设置 → AI 服务商。</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>本月 AI 费用已达上限。请在设置中调高上限，或改用订阅或本地模型。</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>已取消。</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 未给出回答就结束了。</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>未安装 Claude Code。请运行：npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>已安装，但未登录。请在终端运行 `claude` 并登录。</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code 已退出，代码 %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Claude Code 错误</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>未安装 Codex CLI。请运行：npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>就绪</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>已安装，但未登录。请运行 `codex login`。</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>未安装 Gemini CLI。请运行：npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>已安装，但未登录。请运行一次 `gemini` 并登录。</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>本地服务器正在运行</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>密钥已保存到密钥环</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>粘贴 API 密钥</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>模型拒绝了这个请求。</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>不在这台电脑上的 AI 服务商只能通过 https 连接，以免密钥和你的课程文本以明文发送。请将地址改为以 https:// 开头。</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>正确答案</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>密钥已保存 · 用于快速检查答案</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru 只能回答是/否和选择题，不能写文本。</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>未找到终端程序。请安装一个（例如 xterm），或自己在终端中运行： </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>无法启动终端： </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>处理中…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>学习数据无法保存。</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>无科目</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>无法保存笔记：%1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个结果</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>今天考试</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 天后考试</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>在这台电脑上运行，不消耗 AI token。</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>此科目文件中有一个名称或标题超过 %1 个字符，已被截断。</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>此科目文件中有 %1 个名称或标题超过 %2 个字符，已被截断。</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>此科目文件中有一个要点超过 %1 个字符，已被截断。</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>此科目文件中有 %1 个要点超过 %2 个字符，已被截断。</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>此科目文件中有一段长文本（摘要、笔记、抽认卡或文档）已被截断。</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>此科目文件中有 %1 段长文本（摘要、笔记、抽认卡或文档）已被截断。</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>未找到麦克风。</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>无法启动麦克风。</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>这种语言不支持语音识别。</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>无法读取此文件。</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>无法将文件复制到资料文件夹： </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>正在读取第 %1 个，共 %2 个：%3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>文档格式不正确，无法打开。</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>这是旧格式的 Word 文档，无法在此读取。请另存为 .docx 后重新添加。</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>无法打开文件： </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 页扫描件</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>文字识别已达每份文档 %1 的上限，已停止</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>第 %1 页未读取</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 页未读取：%2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>无法打开此 PDF，文件可能已损坏或受密码保护。</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>无法读取图片： </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>无法读取图片，不能进行文字识别。</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>文字识别不可用：未安装识别语言。</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>这张图片的文字识别失败。</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>无法读取录音。</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>录音中没有可识别的声音。</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>语音识别不可用：未找到语音模型。</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>无法读取此页面： </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>只能读取以 http:// 或 https:// 开头的网址。</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>页面太大，无法读取（超过 20 MB）。</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>无法加载页面：服务器返回状态码 %1。</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>无法加载页面：响应超时。</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>无法加载页面： </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>该文件解压后的数据量过大，无法安全读取。</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>文件已损坏，无法读取。</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>文件包含的部分太多，无法安全读取。</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>单选题</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>多选题</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>判断题</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>填空题</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>简答题</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>问答题</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>匹配题</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>排序题</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>计算</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>找错题</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>案例分析</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>回忆</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>学习</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>复述</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>测验</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>闪卡</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>错题复习</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>休息</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>课件</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>讲义</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>教科书</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>总结</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>答案</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>作业</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>个人笔记</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>照片 / 扫描件</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>音频</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>视频</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>网页</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>课程说明</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>其他</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>直接</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>亲切</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>苏格拉底式（反问引导）</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>教练式（督促你）</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>简要</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>标准</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>深入</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>先回忆，再讲解</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>先讲解</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>先看例子</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>直接做题</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>速查表</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>复习清单</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>思维导图</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>术语表</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>公式表</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>时间线</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>对比表</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>笔试</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>口试</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>实操考核</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>论文</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>居家考试</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>课堂展示</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>自动</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>跳过</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>低</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>高</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>必会</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>概念理解有误</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>事实错误</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>不完整</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>计算错误</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>审题错误</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>术语错误</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>粗心失误</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>结构欠佳</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>笔试</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>选择题</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>口试</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>实操</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>论文</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>居家考试</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>课堂展示</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>作业</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>事实</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>审题</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>术语</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>粗心</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>结构</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>无法打开学习数据库，因为它所在的文件夹不可写入：%1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>无法打开学习数据库，因为它是只读的：%1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>无法打开学习数据库，因为 %1 是文件夹而不是文件。</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>无法打开学习数据库，因为 %1 是一个链接，它指向的 %2 不存在。</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>磁盘已满。请在这台电脑上腾出一些空间后重试。</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>另一个 Tolvi Study 正在使用学习数据库。请关闭它后重试。</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>另一个程序正在使用学习数据库。请关闭它后重试。</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>提到“%1”</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1 千字</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个主题</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个概念</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个学习环节</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>还有 %n 个学习环节</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>所有科目</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 张卡片</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>生成于 %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>学习数据无法保存：你修改的内容同时被另一个程序删除了。</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>学习数据无法保存：另一个程序同时修改了相同的内容。</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>日常</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>明天考试</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>适合几周的持续学习：讲解完整，卡片会在你快要忘记前再次出现。</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>适合考前一晚：针对重点的简短考试式练习，讲解更少。</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>这个环节还没有概念。请先用你的资料生成概念图。</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>重来</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>困难</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>良好</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>简单</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>剩余 %1 · 已完成 %2</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>这里没有待复习的卡片。</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>闪卡的复习安排在这台电脑上完成，不消耗 token。</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>已重新评分：%1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>你回忆出了 %2 个要点中的 %1 个。下面讲解其余 %3 个。</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>按你的学习方案讲解：%1，深度：%2，语气：%3。</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>最后一个环节</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>下一个：</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 张待复习</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>下一个概念</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>正在讲解 </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>讲解还没写完就停止了。</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>休息结束。</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>站起来，喝点水，看看远处。别看手机。</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>第 %1 题，共 %2 题</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 分</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 分</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>正确</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>错误</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>写出答案，也可以附上步骤</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>像在考场上一样写出你的答案…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>错在哪里？正确的应该是什么？</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>下一题</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 目前已经掌握牢固。</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 明天会再出现，帮你记牢。</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>已跳过</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>正在按你的考试形式编写模拟考试…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>正在出题…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已评分 %1/%n 题</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>已作答</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>本次考试</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>本次测验</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>交卷后统一评分。</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>答案会在后台分批评分，你无需等待。</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>剩余时间 %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>用你自己的话解释，就像讲给一个没来上课的同学听。</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>写下或说出你记得的一切，不要查资料。只会讲解你漏掉的部分。</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>你之前错过 %1 次。再试一次。</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>关于 %1，想问什么都可以…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>这个主题</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>这个环节没有概念。</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>题目还没写完就停止了。</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>暂时无法检查。</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>笔试，问答题</translation>
    </message>
    <message id="0–100">
        <source></source>
        <translation>0–100</translation>
    </message>
    <message id="A–F">
        <source></source>
        <translation>A–F</translation>
    </message>
    <message id="1–10">
        <source></source>
        <translation>1–10</translation>
    </message>
    <message id="A–F (0–4)">
        <source></source>
        <translation>A–F (0–4)</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>开始使用</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>不用 AI，继续</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>开始设置</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>开始学习</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 / %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>首次学习：%1 分钟，从你已经会的内容开始</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>无法保存服务商列表。</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>部分</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>无法保存你的更改： </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>未知错误</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>粘贴的文本</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>考试</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>先自测，再查漏补缺</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>记忆效果最好，一开始会难一点</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>先看清晰的讲解</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>然后练习</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>先看例题演示，再学理论</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>直接上手做题</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>在做中学，卡住时再看讲解</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>写下我知道的</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>测验</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>大声讲出来</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>例题</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>往年试卷</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>提问</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>阅读讲解</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>开门见山</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>鼓励为主</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>引导我思考</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>讲解前先反问</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>督促我</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>严格，督促你坚持</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 分钟 + 5 分钟休息</translation>
    </message>
    <message id="45 + 10">
        <source></source>
        <translation>45 + 10</translation>
    </message>
    <message id="50 + 10">
        <source></source>
        <translation>50 + 10</translation>
    </message>
    <message id="90 + 15">
        <source></source>
        <translation>90 + 15</translation>
    </message>
    <message id="Tests">
        <source></source>
        <translation>考试</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>来自 %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 份课件</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 份模拟试卷</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个录音</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>5 小时额度已用 %1%</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 分钟</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 小时</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>正确率 %1%</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>你的 %1 预测成绩现在是 %2。</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>本次学习没有题目，所以没有评分。</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>这次丢分没有明显规律。</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>本次学习没有题目。</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>没有错误，真棒。</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>闪卡</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>明天</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>%1 套餐：5 小时窗口已用 %2%</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 个 token，%2 个来自缓存</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>额外</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>不限时</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>计划 %1</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>概念</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>新学 %1 个，复习 %2 个</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>得分</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 / %2 分</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>没有题目</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>在这台电脑上评分，不耗 token</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>已掌握</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1/%2 · 剩余 %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>不限时</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>最紧急</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>最薄弱</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>尚未学过</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>全部</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>专注 %1 分钟，休息 %2 分钟</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>闪卡不消耗 token</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>无法写入文件</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已导出 %n 个科目</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>未写入：%1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>导出到此处</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>请选择这台电脑上的一个文件夹。</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>正在备份 %1/%2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>无法清除已保存的回答： </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>缓存已清除</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>数据文件夹尚不存在： </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>无法更新每日提醒： </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>专注 %1 分钟</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>休息 %1 分钟</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>打开终端登录</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>已连接</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>已登录</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>运行中</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>密钥已保存</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>需要设置</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>未安装</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>通过 Claude Code 登录</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>通过 Codex 登录</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>使用你的 Google 账号额度</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>客观题快速检查</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>尚无密钥</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>密钥尾号 %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>套餐用完时备用</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>用于私密资料</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 小时</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>周</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>本月 %1</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>上限 %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>首次调用后显示额度</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>订阅</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>本地</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>API 密钥</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>最省 token</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>最佳回答</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>均衡</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>私密资料留在本地</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>无法保存 AI 服务商：设置文件无法写入。</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>无法从密钥环中移除密钥。</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>无法保存密钥：密钥环没有响应。请启动桌面的密钥环（例如 GNOME Keyring）后重试。</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>服务商已移除，但其密钥无法从密钥环中删除。</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>本月已花费 %1。订阅不计入。</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>没有可用的服务商</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>缓存</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>通用</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>学习方案</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>AI 服务商</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>数据</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>服务商</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>路由</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>正在生成概念图…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>正在生成概念图：第 %1/%2 部分</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>新概念</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>新</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>明天</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>昨天</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>%1到期</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · 已掌握 %3%</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>正在与 %1 对比…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>文档</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>无法保存文件</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>另存为 Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>请按“年-月-日”格式填写日期，例如 2025-06-03。</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>请按“时:分”格式填写时间，例如 09:00。</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>问答题</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>请输入数字成绩，例如 7.5。成绩保持不变。</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>正在读取…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>尚未纳入概念图</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>已纳入概念图</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>提取中</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>已关联到 %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>权重 %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>添加文件或文件夹</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>课程文件</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>所有文件</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>正在这台电脑上读取文件…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>这个文件的副本已不在这台电脑上。</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>无法打开文件管理器。</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1。你的版本会替换从文件中读取的内容。之后请重新生成概念图，以更新概念。</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>无法导入此文件： </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>科目文件 (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>无法读取此链接：请填写以 http:// 或 https:// 开头的网址。</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>无法读取此链接：不会打开包含用户名或密码的链接。</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>此页面没有可读取的文本。</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>正在编写：%1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>实际成绩</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>原预测</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>还有</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>预测</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>已出成绩</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>日期已确认</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>核对日期</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>删除 %1？</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>目标成绩 %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>无法导出科目： </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>不是数字：成绩保持不变。</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>今晚的计划</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>跟随系统</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>应用默认</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>无法保存语言：设置文件无法写入。</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>这些文件中没有找到文本。请先修正转写。</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>无法绘制此文本中的公式，已按原文显示。</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>本月 API 花费</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>缓存 token</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>已速记</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>完整计划</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>今天没有安排。在计划中设置每周各天的学习分钟数，或点“立即学习”开始一次自由学习。</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>还没有考试。请在科目页面添加。</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>已连接。路由会按任务自动选择模型。</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>登录 Claude Code，或在设置中添加密钥。</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>打开设置</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>添加第一个科目</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>名称、考试和日期。每个科目可以添加多场考试。</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>拖入你的资料</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>课件、PDF、照片、录音、往年试卷。在这台电脑上读取，由 AI 一次性生成概念图。</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>学习</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>先回忆，再只讲解遗漏的部分。</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>即将到来的考试</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>实际 %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>预测 %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>数据不足</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>%1 分钟后休息</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>比上周多 %1</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>比上周少 %1</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>与上周持平</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>待复习卡片</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>全部完成</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>本周</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>连续学习</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>%1 掌握度</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>今天就要考 %1 了。</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>明天就要考 %1 了。</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>距离 %2 考试还有%1天。</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>夜深了。</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>早上好。</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>下午好。</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>晚上好。</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>今天没有安排。</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 最需要加强。</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>写下你记得的内容</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>只讲你漏掉的部分</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>用自己的话讲一遍</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>答题，按要点评分</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>逐步讲解，再自己做一道</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>限时，和真实考试一样</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>想问什么都可以</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>你的错题</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>休息</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>%1 已评分</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>未连接</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>已连接 %1</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>5 小时窗口</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>%1 重置</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>/</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>最长：%n 天</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>今晚要学 %n 分钟。</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>今天要学 %n 分钟。</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>你今天的计划已准备好。</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>有 %n 张卡片待复习。</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>距离 %1 还有 %n 天。</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>该学习了</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>正在加载今日数据</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>考试顺利</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 天</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 天</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 天</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 天</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>一次显示几天</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>正在同步…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>同步到日历</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>重新规划</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>最近 12 周</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>预测与实际成绩</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>还没有实际成绩</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>考试结束后填写你的成绩，看看预测有多准。</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>还没有错题记录</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>按任务统计的 AI 用量（60 天）</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>还没有 AI 调用</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>每周各天的分钟数</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>考试周</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>没有要安排的内容了</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>休息日</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>计划已更新</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>未获得日历访问权限。</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>工作日每天 %1 分钟</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>你设置的每周各天分钟数</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>周末每天 %1 分钟</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>你的周末分钟数</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>根据%1和%2生成。可在“设置 › 学习方案”中更改。</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>考试日</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>考前一天</translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation>%1：%2 分钟</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="real %1">
        <source></source>
        <translation>实际 %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>减少</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>增加</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>学习时长 %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>卡片正面</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>卡片背面</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>类型：%1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>权重：%1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>优先级：%1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>按 token 付费，密钥可在 %1 获取。</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>按 token 付费（有免费额度），密钥可在 %1 获取。</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>就绪 · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>本地服务器未在 %1 运行</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>粘贴从 %1 获取的 API 密钥</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>回忆</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>学习</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>复述</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>测验</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>例题</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>模拟考试</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>导师对话</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>错题复习</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>直接</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>亲切</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>苏格拉底式（反问引导）</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>教练式（督促你）</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>简要</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>标准</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>深入</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>先回忆，再讲解</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>先讲解</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>先看例子</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>直接做题</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>掌握度 %1</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>练习：%1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>学习：%1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>闪卡复习</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>模拟考试：%1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>已复习：%n 张卡片。</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>正在设置你的科目</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>正在设置 %1</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>我从文件夹“%1”中读取了 %n 个文件，并生成了概念图。有不对的地方请修正，之后也可以随时修改。</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>我从文件夹“%1”中读取了 %n 个文件。还没有概念图：连接 AI 后，在科目页面点“重建概念图”。</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>我读取了 %n 个文件，并生成了概念图。有不对的地方请修正，之后也可以随时修改。</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>我读取了 %n 个文件。还没有概念图：连接 AI 后，在科目页面点“重建概念图”。</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 张闪卡</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1，其中 %n 份已关联答案</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 份个人笔记</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个其他文件</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 个失败，第一个：%1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>丢分大多来自概念理解错误。</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>丢分大多来自事实性错误。</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>丢分大多是因为回答不完整。</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>丢分大多来自计算错误。</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>丢分大多来自审题错误。</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>丢分大多来自术语错误。</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>丢分大多来自粗心失误。</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>丢分大多是因为答题结构欠佳。</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>接下来的测验会增加更多概念题。</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>接下来的测验会增加更多考查事实知识的题目。</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>接下来的测验会增加更多要求答全要点的题目。</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>接下来的测验会增加更多计算题。</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>接下来的测验会增加更多考查审题的题目。</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>接下来的测验会增加更多术语题。</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>接下来的测验会增加更多考查细心的题目。</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>接下来的测验会增加更多考查答题结构的题目。</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 分钟</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>已选 %1 个</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>备份了 %n 个科目后中止。</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>未写入：%1 以及另外 %2 个</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>无法在文件管理器中打开：%1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>路由：%1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>概念图已生成：%n 个主题，%1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>已将 %1 纳入概念图</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>来自 %n 个文件的 %1</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>已导出 %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已将 %n 个学习环节添加到“Tolvi Study”日历</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>已为 %n 个科目安排 %1。</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>截至%3的%2，已为 %n 个科目安排 %1。</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 分钟</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>没有已连接的模型足以胜任“%1”：需要 %2 或更高的质量。请在 设置 → AI 服务商 中提高某个模型的质量，或添加更强的模型。</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>%1 上的服务器拒绝了已保存的密钥</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>%1 上的服务器需要 API 密钥</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>%1 上的服务器返回了 %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>无法打开学习数据库：</translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study 无法启动</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>密钥已从密钥环中移除</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>没有模型达到质量 %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>你在这里写的内容还没有检查。再按一次 Ctrl+Right 即可跳过。</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>本次学习没有测验题；你的回忆已经检查过了。</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>正在评分你的答案…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>评分中…</translation>
    </message>
</context>
</TS>
