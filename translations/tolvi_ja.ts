<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="Menu">
        <source></source>
        <translation>メニュー</translation>
    </message>
    <message id="Tolvi Study">
        <source></source>
        <translation>Tolvi Study</translation>
    </message>
    <message id="Quick capture">
        <source></source>
        <translation>クイックメモ</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>あとで聞きたいこと、試験日、調べたいことなど。</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>閉じる</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>メモを入力…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>科目</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>すぐにこのコンピューターに保存されます。AI は使いません。</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>キャンセル</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>ようこそ</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>学習セッション</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>セッション終了</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>今すぐ学習</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>新しい科目</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>概念</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>ライブラリ</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>計画</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>進捗</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>習熟度、予測と実際の成績の比較、あなたのミス、AI の費用。</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>科目・トピック・概念・資料・ドキュメントを検索</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>検索中…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>見つかりませんでした</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>移動</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>開く</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>閉じる</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>最近の検索</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>クリア</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>検索</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>科目</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>新しい科目 (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>まだ科目がありません。Ctrl+N で最初の科目を追加しましょう。</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>クイックメモ (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>設定 (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>サイドバーを表示 (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>サイドバーを隠す (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>トークン不要</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>その他</translation>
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
        <translation>あなた</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>チューター</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>再試行</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>答えを隠す</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>答えを見る</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>スペース</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>続ける</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>の要点を想起</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>少し違います</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>抜けていたところ</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>思い出せたところ</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>ヒント使用</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>再採点を依頼</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>加点すべき理由は？</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>依頼</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>より高性能なモデルで見直しています…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>このブロックには概念がありません。</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>まず資料からマップを作成してください。</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>要点</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>想起できた</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>まだ想起できていない</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>誤りを報告</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>別の説明を聞く</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>ファイルを選択…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>フォルダを選択…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>選択…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>再開する</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>上へ移動</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>下へ移動</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>あなたの解答</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>ヒント</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>模範解答</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>採点中…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>大丈夫です。答えはこちらです。</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>正しい選択肢は上に示しています。</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>この解答はまだ採点されていません。</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>保存しました。次のいくつかの解答とまとめて採点するので、待つ必要はありません。</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>下でもう一度解くと採点されます。</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>点数とフィードバックは、ここと右側のリストに表示されます。</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>模範解答を隠す</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>模範解答を見る</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>わからない</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>提出</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>採点ポイントごとに採点中…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>提出して採点</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>一部の解答を採点できませんでした。</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>記述式の解答をまとめて採点中…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>ここに入力…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>停止</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>話す</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>何も思い出せない</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>チェック</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>資料と照合中…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>復習するミスはありません。</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>いいですね。間違えた問題は後でここに表示されます。</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>考え中…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>送信</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>チャットを終了</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>例題を作成中…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>あなたの答案</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>「あなたの番」の問題をここで解いてください…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>解答を確認中…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>答えを確認</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>AI を接続</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study は契約済みのプランを使い、作業ごとに十分な性能で最も安いモデルを選びます。</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>再確認</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>API キーとローカルモデル：設定 → AI プロバイダー</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>前の月</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>次の月</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名前</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>日付</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>種類</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>比重</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>合格点</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>評価方式</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>どちらも後から変更でき、科目ごとに言語を設定することもできます。</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>アプリの言語</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>ボタンとメニュー</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>学習言語</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>AI が説明や出題に使う言語（科目で別に指定した場合を除く）</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>どんな学び方が合っていますか？</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>正解はありません。すべてのセッションに反映され、設定でいつでも変更できます。</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>新しいことを学び始めるとき、何が一番役立ちますか？</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>好きな学習方法は？いくつか選んでください。</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>何をすると記憶に残りますか？</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>戻る</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>今はスキップ</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>どんなスタイルが好みですか？</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>説明はどのくらい詳しく？</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>どんな話し方がいいですか？</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>一度にどのくらい集中できますか？</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>採点の厳しさは？</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>準備ができました。ざっと確認してください。</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>試験をもう1つ追加</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>資料から試験が見つかりませんでした。計画に日付を反映するため、試験を追加してください。</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>トピックと概念</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>資料</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>1〜2分かかります。ファイルはこのコンピューター上で読み込まれ、AI が読むのは各ファイル1回だけです。</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>このコンピューターでファイルを読み込み中</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>授業と試験を特定中</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>マップを作成中：トピック、概念、フラッシュカード</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>毎日の計画を作成中</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>スキップして AI なしで完了</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>最初の科目</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>手元の資料をすべてドロップしてください：スライド、演習問題、過去問とその解答、シラバス、ノートなど。フォルダーごとでも大丈夫です。授業と試験、その出題範囲を見つけます。</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>科目名（任意、自動で見つけられます）</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>試験日がわかっている</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>ファイルやフォルダーをここにドロップ、またはクリックして選択</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF、PowerPoint、Word、テキスト、ノートの写真、録音</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>またはテキストを貼り付け</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>授業情報、試験のルール、スライドの文章、ノート…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>授業ファイルを選択</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>勉強は少なく、記憶はもっと。</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>学び方についていくつか質問したあと、1つの科目の資料をすべてドロップしてください：スライド、演習問題、過去問、ノートなど。Tolvi Study が科目と最初の試験を設定し、試験までの毎日を計画します。</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>まず想起。抜けたところだけを解説</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>フォルダーごと一括で、種類別・授業順に整理</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Claude や ChatGPT のプランを使い、トークンは最小限に</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>すべてこのコンピューター内に保存</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>この種類のブロックは、このバージョンではまだ表示できません。スキップしてセッションを続けてください。</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>このブロックをスキップ</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>一時停止中</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>再開</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>サブスクリプションの利用上限（前回の AI 呼び出し時点）</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>ラウンド完了</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>次に優先度の高い概念に進むか、ここで終えてレポートを見ましょう。</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>続ける</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>一時停止</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>セッション完了</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>ミスの種類</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>復習の予定</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>まだ何も学習していません。</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>あと15分続ける</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>「今日」に戻る</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>プロファイル</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>時間</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>制限なし：ラウンドを重ねて、好きなときに終了</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>目標</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>任意。セッション中に表示されます</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>例：第4章を完璧にする</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>先に科目を追加してください。</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>範囲</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>調子</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>低 = 軽めのスタート、短い集中ブロック</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>モードの組み合わせ</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>空欄ならプロファイルのお気に入りを使用</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>開始</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>プロバイダーを追加</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>追加済み</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>プライバシー</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>すべてこのコンピューター内に保存されます。Tolvi のサーバーはありません。タスクを開始したときに、必要なテキストだけが選んだ AI に送られます。</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>資料の読み込みはローカルモデルのみ</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama または LM Studio。遅めですが、完全にプライベートです。</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>あなたのデータ</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>すべてバックアップ</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>科目ごとに1ファイル（ノートと成績を含む）</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>エクスポート…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>保存済みの回答</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>説明は再利用され、再度問い合わせません</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>データフォルダー</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>科目に言語が設定されていないときに使用</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>学習画面を授業の言語で表示</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>外観</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>テーマ</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>システム</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>ライト</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>ダーク</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>文字サイズ</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>小さく</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>大きく</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>リマインダー</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>毎日のリマインダー</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>通知時刻</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>学習ブロックをカレンダーに追加</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>学び方</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>はじめ方</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>図やグラフ</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>説明ごとにトークンが少し増えます</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>オフ</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>役立つとき</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>常に</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>お気に入りの方法</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>説明</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>詳しさ</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>短め</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>普通</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>詳しく</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>口調</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>追加</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>具体例</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>たとえ</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>語呂合わせ</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>解答のチェック</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>採点</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>甘め</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>公平</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>本番の採点者並み</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>ヒント</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>ヒントなし</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>頼んだときだけ</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>間違えたあと</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>展開</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>折りたたみ</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>集中と休憩</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>復習</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>高いほど：カードが早めに出て忘れにくくなりますが、復習が増えます</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>1日の新規カード</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>音声での解答</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>言いよどみや聞き取り違いの用語を、採点でどこまで許容するか</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>これを使う</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>使用中</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>インストール</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>無料</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>%1 を使用</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>モデル ID</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>品質</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>入力 $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>出力 $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 は画像対応</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>モデルを削除</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>このプロバイダーを使用</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>CLI のパス（任意）</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>ベース URL</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>API キー（キーリングに保存）</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>キーを保存</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>モデル：品質は初期の目安（1–10）で、ルーターが結果をもとに調整します。価格は100万トークンあたりの米ドルです。</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>モデルを追加</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>プロバイダーを削除</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi はタスクごとに十分な性能で最も安いモデルを選びます。サブスクリプションを優先し、次に API キーを使います。</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>プロバイダーを追加</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>確認中…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>モデルの選び方</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>トークン節約か、回答の質か</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>トークン節約</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>回答の質</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>サブスクリプションを優先</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>API キーの月間上限</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>モデルの担当</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>現在の各タスクの担当：</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>最近の AI 呼び出し</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>まだ呼び出しはありません</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>設定を閉じる</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>カードを削除</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>概念マップ</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>マップを再作成</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>新規・変更ファイルからトピック、概念、フラッシュカードを作成</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>概念を追加</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>新しいトピック</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>トピック</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>習熟度</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>優先度</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>まだマップがありません。資料を追加して「マップを再作成」を押してください。</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>トピック名を変更</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>解説</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>比較…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>例題</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>出題して</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>要点：すべてのプロンプトで正しいとみなされる内容</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>要点</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>削除</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>要点を追加</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>誤った情報を報告</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>訂正内容はこの概念に関するすべてのプロンプトに添えて送られ、誤ったモデルの信頼度は下がります。</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>何が誤りで、何が正しいですか？</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>報告</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>ノート</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>自分のノート</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>カード</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>作成したドキュメント</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>作成</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>まず概念マップを作成してください。ドキュメントはそこから作られます。</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>作成済み</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>まだありません</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>ファイル全体ではなく概念マップから作るので、低コストです。</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>削除</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>コピー</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>ファイルやフォルダーをドロップして追加</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>フォルダーの中にフォルダーがあっても大丈夫です。すべて種類別・授業順に整理されます。読み込みはこのコンピューター上で行われ、マップを作成するまで何も送信されません。</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>試験</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>時刻</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>分</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>最終成績に占める割合</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>合格条件</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>例：≥ 5.5、または各パート ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>持ち込み可</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>電卓、公式集、教科書持ち込み …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>再試験</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>トピック</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>未選択 = 科目全体</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>実際の成績</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>試験後：予測と比較しましょう</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>例：7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>試験を削除</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>全科目のまとめ、チートシート、学習リスト、マインドマップなど。</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>まだ何も作成されていません</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>科目を開く → 作成したドキュメント。</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>文字起こしを修正</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>元に戻す</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>関連付けを解除</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>文字起こしを修正…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>マップを作り直す</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>このファイルからマップを作成</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>関連付け…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>元のファイルを表示</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>失敗</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>テキストやリンクを貼り付け</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>名前（例：統計学 2）</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>最初の試験日</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>共有された科目をインポート…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>インポート中…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>作成</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>テキストまたはウェブページを追加</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>タイトル</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://…（任意）</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>リンク</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>またはここにテキストを貼り付け</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>ページを読み込み中…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>プレビュー</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>編集</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>これを学習</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>クラスメート向けにエクスポート…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>科目の設定</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>その他の操作</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>試験を追加</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>完全バックアップ…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>アーカイブ解除</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>アーカイブ</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>科目を削除…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>試験、マップ、カード、資料もすべて削除されます。元に戻せません。</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>科目を削除</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>授業コード</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>学期</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>例：2年次、第3ターム</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>資料と AI の回答の言語。空欄 = アプリの既定。</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>評価方式</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>合格</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>合格点</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>目標の成績</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>色</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>クラスメートと共有</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>マップ、フラッシュカード、試験、作成した資料。あなたの解答、ノート、成績はここに残ります。</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>名前を変更…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>このトピックを学習</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>トピックを削除</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>再起動して適用</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>検索 (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>ファイルの種類を判定</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>概念マップを作成</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>フラッシュカードを作成</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>比較</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>想起：抜けを補う</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>説明をチェック</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>クイズを作成</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>解答を採点</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>再採点</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>模擬試験</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>チューターとチャット</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>資料を作成</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>セッションレポート</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>画像を読み取る</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>科目をセットアップ</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>このコンピューターの Claude Code アプリと Pro または Max プランを使います。インストールして `claude` を一度実行し、ログインしてください。</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Codex CLI と ChatGPT プランを使います。`npm i -g @openai/codex` でインストールし、`codex login` を実行してください。</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Gemini CLI と Google アカウントを使います。`npm i -g @google/gemini-cli` でインストールし、`gemini` を一度実行してログインしてください。</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI、OpenRouter、Groq、Mistral、DeepSeek、またはローカルの Ollama / LM Studio サーバー。</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>はい／いいえや選択の判定がとても速いモデルです。文章は書けないため、Tolvi Study は短答式や穴埋め問題の即時チェックにだけ使い、それ以外は他のプロバイダーに任せます。キーの取得先： </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>このコンピューターに %1 がインストールされていません。</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 にログインしていません。</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>プロバイダーの応答 %1： </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>AI の回答を読み取れませんでした： </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>回答が空でした。</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>AI プロバイダーが接続されていません。設定 → AI プロバイダー を開いてください。</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>今月の AI 費用の上限に達しました。設定で上限を上げるか、サブスクリプションやローカルモデルを使ってください。</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>キャンセルしました。</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 は回答せずに終了しました。</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code がインストールされていません。次を実行してください：npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>インストール済みですが、ログインしていません。ターミナルで `claude` を実行してログインしてください。</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code が終了しました（コード %1）</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Claude Code のエラー</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI がインストールされていません。次を実行してください：npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>準備完了</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>インストール済みですが、ログインしていません。`codex login` を実行してください。</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI がインストールされていません。次を実行してください：npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>インストール済みですが、ログインしていません。`gemini` を一度実行してサインインしてください。</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>ローカルサーバーは稼働中です</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>キーをキーリングに保存済み</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>API キーを貼り付け</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>モデルがこのリクエストを拒否しました。</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>このコンピューターの外にある AI プロバイダーには https でのみ接続します。キーや授業のテキストが暗号化されずに送られるのを防ぐためです。アドレスを https:// で始まるものに変更してください。</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>正解</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>キー保存済み · 解答のクイックチェックに使用</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru が答えられるのは、はい／いいえと選択式の質問だけで、文章は書けません。</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>ターミナルが見つかりませんでした。インストールする（例：xterm）か、ターミナルで次を自分で実行してください： </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>ターミナルを起動できませんでした： </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>処理中…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>学習データを保存できませんでした。</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>科目なし</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>メモを保存できませんでした：%1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 件の結果</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>今日が試験</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>試験まであと %n 日</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>このコンピューター上で動くため、AI トークンを消費しません。</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>この科目ファイルの名前またはタイトルが %1 文字を超えていたため、切り詰めました。</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>この科目ファイルの %1 件の名前またはタイトルが %2 文字を超えていたため、切り詰めました。</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>この科目ファイルの要点が %1 文字を超えていたため、切り詰めました。</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>この科目ファイルの %1 件の要点が %2 文字を超えていたため、切り詰めました。</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>この科目ファイルの長いテキスト（要約、メモ、カード、文書のいずれか）を切り詰めました。</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>この科目ファイルの %1 件の長いテキスト（要約、メモ、カード、文書）を切り詰めました。</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>マイクが見つかりませんでした。</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>マイクを起動できませんでした。</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>この言語では音声認識を利用できません。</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>フォルダーを作成できませんでした。</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>このファイルを読み込めませんでした。</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>ファイルを資料フォルダーにコピーできませんでした： </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>読み込み中 %1/%2：%3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>形式が正しくないため、ドキュメントを開けませんでした。</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>古い形式の Word 文書のため、ここでは読み込めません。.docx で保存して、もう一度追加してください。</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>ファイルを開けませんでした： </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 分</numerusform>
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
            <numerusform>スキャン %n ページ</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>文字認識は1文書あたりの上限 %1 に達したため停止しました</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>%1 ページ目は読み込まれませんでした</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 ページが読み込まれませんでした：%2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>この PDF を開けませんでした。破損しているか、パスワードで保護されている可能性があります。</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>画像を読み込めませんでした： </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>文字認識のために画像を読み込めませんでした。</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>文字認識を利用できません：認識用の言語がインストールされていません。</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>この画像の文字認識に失敗しました。</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>録音を読み込めませんでした。</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>録音に読み取れる音声がありません。</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>音声認識を利用できません。音声モデルが見つかりませんでした。</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>このページを読み込めませんでした： </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>読み込めるのは http:// または https:// で始まるアドレスだけです。</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>ページが大きすぎて読み込めません（20 MB 超）。</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>ページを読み込めませんでした：サーバーがステータス %1 を返しました。</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>ページを読み込めませんでした：応答に時間がかかりすぎました。</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>ページを読み込めませんでした： </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>このファイルは展開後のデータが大きすぎて、安全に読み込めません。</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>ファイルが破損しているため、読み込めませんでした。</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>ファイルに含まれる要素が多すぎて、安全に読み込めません。</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>択一式</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>複数選択</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>正誤問題</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>穴埋め</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>短答式</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>記述式</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>組み合わせ</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>並べ替え</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>計算</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>誤り探し</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>事例問題</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>想起</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>学習</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>自分で説明</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>クイズ</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>フラッシュカード</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>ミスの復習</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>休憩</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>スライド</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>講義ノート</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>教科書</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>まとめ</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>解答</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>課題</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>自分のノート</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>写真 / スキャン</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>音声</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>動画</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>ウェブページ</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>シラバス</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>その他</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>ストレート</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>フレンドリー</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>ソクラテス式（問い返す）</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>コーチ型（背中を押す）</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>簡潔</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>じっくり</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>想起してから解説</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>説明から</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>例から</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>すぐ問題へ</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>チートシート</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>学習リスト</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>マインドマップ</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>用語集</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>公式集</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>年表</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>比較表</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>筆記試験</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>口頭試験</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>実技試験</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>レポート</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>持ち帰り試験</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>プレゼン</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>スキップ</translation>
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
        <translation>必須</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>概念の誤解</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>事実の誤り</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>不完全</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>計算ミス</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>問題の読み違い</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>用語の誤り</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>ケアレスミス</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>構成が弱い</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>筆記</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>選択式</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>口頭</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>実技</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>レポート</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>持ち帰り</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>プレゼン</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>課題</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>事実</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>読み取り</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>用語</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>ケアレス</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>構成</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>フォルダーに書き込めないため、学習データベースを開けません：%1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>読み取り専用のため、学習データベースを開けません：%1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>%1 はファイルではなくフォルダーのため、学習データベースを開けません。</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>%1 は存在しない %2 へのリンクのため、学習データベースを開けません。</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>ディスクがいっぱいです。このコンピューターの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>別の Tolvi Study が学習データベースを使用中です。閉じてから、もう一度お試しください。</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>別のプログラムが学習データベースを使用中です。閉じてから、もう一度お試しください。</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>「%1」に言及</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1千文字</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n トピック</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 個の概念</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 件のブロック</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ほか %n 件のブロック</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>すべての科目</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>カード %n 枚</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>%1 作成</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>学習データを保存できませんでした：変更した内容が、同時に別のプログラムによって削除されました。</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>学習データを保存できませんでした：別のプログラムが同時に同じ内容を変更しました。</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>通常</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>明日が試験</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>数週間かけて学ぶ人向け：しっかり説明し、忘れかける直前にカードがまた出てきます。</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>試験前夜向け：重要なところを短く試験形式で練習し、説明は少なめ。</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>このブロックにはまだ概念がありません。まず資料からマップを作成してください。</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>もう一度</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>難しい</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>正解</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>簡単</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>残り %1 · 完了 %2</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>ここには復習予定のカードがありません。</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>フラッシュカードのスケジュールはこのコンピューター上で決まり、トークンを消費しません。</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>再採点：%1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>%2 個の要点のうち %1 個を想起できました。残りの %3 個を解説します。</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>プロファイルに合わせて解説：%1、詳しさ：%2、口調：%3。</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>最後のブロック</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>次：</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>復習 %1 枚</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>次の概念</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>解説中： </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>説明を書き終える前に停止しました。</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>休憩終了です。</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>立ち上がって水を飲み、遠くを見ましょう。スマホは禁止です。</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>問題 %1 / %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 点</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 点</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>正しい</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>誤り</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>解答（途中式もあればどうぞ）</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>本番の試験のように解答を書いてください…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>誤りはどこで、正しくは何ですか？</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>次の問題</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 は今のところバッチリです。</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 は明日また出題して、定着させます。</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>スキップ済み</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>本番と同じ形式で模擬試験を作成中…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>問題を作成中…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 問中 %1 問を採点済み</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>解答済み</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>この試験</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>このクイズ</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>提出時にまとめて採点します。</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>解答はバックグラウンドで数問ずつ採点されるので、待つ必要はありません。</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>残り時間 %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>講義を休んだクラスメートに話すつもりで、自分の言葉で説明してください。</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>覚えていることをすべて書くか話してください。何も見ないでください。解説するのは抜けている部分だけです。</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>以前に %1 回間違えました。もう一度挑戦しましょう。</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>%1 について何でも聞いてください…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>このトピック</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>このブロックには概念がありません。</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>問題を書き終える前に停止しました。</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>今はチェックできませんでした。</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>ログイン</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>筆記、記述式</translation>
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
        <translation>はじめる</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>AI なしで続ける</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>セットアップ</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>学習を始める</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 / %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>最初のセッション：%1 分、すでに知っている内容から</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>プロバイダーの一覧を保存できませんでした。</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>パート</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>変更を保存できませんでした： </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>不明なエラー</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>貼り付けたテキスト</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>試験</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>まず自分で解いて、抜けを埋める</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>記憶に最も効果的。最初は少し大変</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>まずわかりやすい説明</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>それから練習</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>解き方を見てから理論へ</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>いきなり問題へ</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>手を動かして学び、詰まったら説明</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>知っていることを書き出す</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>クイズ</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>声に出して説明する</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>例題</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>過去問</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>質問する</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>説明を読む</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>要点をズバリ</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>励ましてくれる</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>考えさせて</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>説明の前に問い返す</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>背中を押して</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>厳しめで、続けさせる</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25分 + 5分休憩</translation>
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
        <translation>試験</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>%1 から検出</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>スライド %n 件</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>模擬試験 %n 件</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>録音 %n 件</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>5時間枠の %1%</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 分</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 時間</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>正答率 %1%</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>%1 の予測は %2 になりました。</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>このセッションには問題がなかったため、採点はありません。</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>今回の失点に特定の傾向はありません。</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>このセッションには問題がありませんでした。</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>ミスなし。すばらしい！</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>フラッシュカード</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>明日</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>%1 プラン：5時間枠の %2% を使用</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 トークン（キャッシュ %2）</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>追加</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>時間制限なし</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>予定 %1</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>概念</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>新規 %1、復習 %2</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>スコア</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 / %2 点</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>問題なし</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>このコンピューターで採点、トークン不要</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>習得済み</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1/%2 · 残り %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>制限なし</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>最優先</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>苦手なもの</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>未学習</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>すべて</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>集中 %1 分、休憩 %2 分</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>フラッシュカードはトークン不要</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 科目をエクスポートしました</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>書き込めなかったもの：%1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>ここにエクスポート</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>このコンピューター上のフォルダーを選んでください。</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>バックアップ中 %1/%2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>保存済みの回答を消去できませんでした： </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>キャッシュを消去しました</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>データフォルダーはまだありません： </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>毎日のリマインダーを更新できませんでした： </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>集中 %1 分</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>休憩 %1 分</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>ターミナルを開いてログイン</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>接続済み</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>ログイン済み</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>稼働中</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>キー保存済み</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>要セットアップ</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>未インストール</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>Claude Code のログインを使用</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>Codex のログインを使用</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Google アカウントの利用枠を使用</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>選択式問題の高速チェック</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>キー未設定</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>末尾が %1 のキー</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>プランを使い切ったときの予備</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>非公開の資料に使用</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5時間</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>週</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>今月 %1</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>上限 %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>初回の呼び出し後に上限を表示</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>サブスクリプション</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>ローカル</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>API キー</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>トークン最小</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>回答の質重視</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>バランス</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>非公開の資料はローカルで処理</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>AI プロバイダーを保存できませんでした：設定ファイルに書き込めません。</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>キーリングからキーを削除できませんでした。</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>キーを保存できませんでした：キーリングが応答しません。デスクトップのキーリング（GNOME Keyring など）を起動して、もう一度お試しください。</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>プロバイダーは削除しましたが、キーをキーリングから削除できませんでした。</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>今月の支出は %1 です。サブスクリプションは含みません。</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>利用できるプロバイダーなし</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>キャッシュ</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>一般</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>学習プロファイル</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>AI プロバイダー</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>データ</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>プロバイダー</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>ルーティング</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>マップを作成中…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>マップを作成中：パート %1/%2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>新しい概念</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>新規</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>明日</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>昨日</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>復習日：%1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · 習熟度 %3%</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>%1 と比較中…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>ドキュメント</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>ファイルを保存できませんでした</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Markdown で保存</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>日付は「年-月-日」の形式で入力してください（例：2025-06-03）。</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>時刻は「時:分」の形式で入力してください（例：09:00）。</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>記述式</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>成績は数字で入力してください（例：7.5）。成績は変更されていません。</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>読み込み中…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>マップ未作成</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>マップ作成済み</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>抽出中</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>%1 と関連付け済み</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>比重 %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>ファイルやフォルダーを追加</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>授業ファイル</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>このコンピューターでファイルを読み込み中…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>このファイルのコピーは、もうこのコンピューター上にありません。</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>ファイルマネージャーを開けませんでした。</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1。あなたの版が、ファイルから読み込んだ内容と置き換わります。その後、マップを作り直して概念を更新してください。</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>このファイルはインポートできません： </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>科目ファイル (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>このリンクは読み込めません：http:// または https:// で始まるアドレスを入力してください。</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>このリンクは読み込めません：ユーザー名やパスワードを含むリンクは開きません。</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>このページには読み取れるテキストがありません。</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>作成中：%1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>実際の成績</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>事前の予測</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>あと</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>予測</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>成績確定</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>日付確認済み</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>日付を確認</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>目標の成績 %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>科目をエクスポートできませんでした： </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>数値ではありません：成績は変更されていません。</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>今夜の計画</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>システムと同じ</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>アプリの既定</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>言語を保存できませんでした：設定ファイルに書き込めません。</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>これらのファイルにテキストが見つかりませんでした。先に文字起こしを修正してください。</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>このテキストの数式を描画できなかったため、書かれたままの形で表示しています。</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>今月の API 利用額</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>キャッシュ済みトークン</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>メモ済み</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>計画全体</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>今日の予定はありません。計画で曜日ごとの学習時間（分）を設定するか、「今すぐ学習」を押して自由に学習しましょう。</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>まだ試験がありません。科目ページで追加してください。</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>接続済み。タスクごとにルーターがモデルを選びます。</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Claude Code にログインするか、設定でキーを追加してください。</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>設定を開く</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>最初の科目を追加</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>科目名、試験、日程。1つの科目に複数の試験を追加できます。</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>資料をドロップ</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>スライド、PDF、写真、録音、過去問。このコンピューターで読み込み、AI が一度だけマップを作成します。</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>学習</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>まず想起。抜けたところだけを解説します。</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>今後の試験</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>実際 %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>予測 %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>データ不足</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>%1 分後に休憩</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>先週より %1 多い</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>先週より %1 少ない</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>先週と同じ</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>復習予定のカード</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>すべて完了</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>今週</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>連続記録</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>%1 の習熟度</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>今日は %1 の試験です。</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>明日は %1 の試験です。</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%2 の試験まであと%1日です。</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>夜更かしですね。</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>おはようございます。</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>こんにちは。</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>こんばんは。</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>今日の予定はありません。</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 が一番の課題です。</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>覚えていることを書く</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>抜けたところだけ</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>自分の言葉で説明する</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>問題を要点ごとに採点</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>手順を追って、次は自分で1問</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>時間制限つき、本番と同じ</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>何でも質問</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>自分のミス</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>休憩</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>%1 採点済み</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>未接続</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>%1 接続済み</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>5時間枠</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>%1 にリセット</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>/</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>最長：%n 日</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>今夜の学習は %n 分です。</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>今日の学習は %n 分です。</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>今日の計画ができました。</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>復習予定のカードが %n 枚あります。</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 まであと %n 日です。</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>学習の時間です</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>今日のデータを読み込み中</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>がんばってください</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1日</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3日</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5日</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7日</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>一度に表示する日数</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>同期中…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>カレンダーに同期</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>再計画</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>過去 12 週間</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>予測と実際の成績</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>まだ実際の成績はありません</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>試験が終わったら成績を入力すると、予測がどれだけ近かったかを確認できます。</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>まだミスの記録はありません</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>タスク別の AI 利用状況（60 日間）</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>まだ AI の呼び出しはありません</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>曜日ごとの学習時間（分）</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>試験週間</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>計画することはもうありません</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>休み</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>計画を更新しました</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>カレンダーへのアクセスが許可されませんでした。</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>平日 %1 分</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>曜日ごとの学習時間</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>週末 %1 分</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>週末の学習時間</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>%1と%2をもとに作成しました。「設定 › 学習プロファイル」で変更できます。</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>試験日</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>前日</translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation>%1：%2 分</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="real %1">
        <source></source>
        <translation>実際 %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>減らす</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>増やす</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>学習時間 %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>カードの表面</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>カードの裏面</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>種類：%1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>比重：%1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>優先度：%1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>トークン従量課金。キーは %1 で取得できます。</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>トークン従量課金（無料枠あり）。キーは %1 で取得できます。</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>準備完了 · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>ローカルサーバーが %1 で稼働していません</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>%1 で取得した API キーを貼り付け</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>想起</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>学習</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>自分で説明</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>クイズ</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>例題</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>模擬試験</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>チューターとチャット</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>ミスの復習</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>ストレート</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>フレンドリー</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>ソクラテス式（問い返す）</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>コーチ型（背中を押す）</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>簡潔</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>じっくり</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>想起してから解説</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>説明から</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>例から</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>すぐ問題へ</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>習熟度 %1</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>練習：%1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>学習：%1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>フラッシュカードの復習</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>模擬試験：%1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>完了：%n 枚のカードを復習しました。</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>科目をセットアップ中</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>%1 をセットアップ中</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>フォルダー「%1」から %n 個のファイルを読み込み、マップを作成しました。おかしなところがあれば直してください。あとからすべて変更できます。</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>フォルダー「%1」から %n 個のファイルを読み込みました。まだマップがありません：AI を接続して、科目ページで「マップを再作成」を押してください。</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 個のファイルを読み込み、マップを作成しました。おかしなところがあれば直してください。あとからすべて変更できます。</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 個のファイルを読み込みました。まだマップがありません：AI を接続して、科目ページで「マップを再作成」を押してください。</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>フラッシュカード %n 枚</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1、うち %n 件は解答と関連付け済み</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>自分のノート %n 件</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>その他のファイル %n 件</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 件失敗（最初：%1）</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>失点の多くは概念の誤解によるものでした。</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>失点の多くは事実の誤りによるものでした。</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>失点の多くは解答が不完全だったことによるものでした。</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>失点の多くは計算ミスによるものでした。</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>失点の多くは問題文の読み違いによるものでした。</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>失点の多くは用語の誤りによるものでした。</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>失点の多くはケアレスミスによるものでした。</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>失点の多くは解答の構成の弱さによるものでした。</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>次のクイズでは概念を問う問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>次のクイズでは事実を問う問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>次のクイズでは漏れなく答える問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>次のクイズでは計算問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>次のクイズでは問題文を正確に読み取る問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>次のクイズでは用語を問う問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>次のクイズでは注意力が試される問題を増やします。</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>次のクイズでは解答の構成力を問う問題を増やします。</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 分</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>選択した %1 件</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 科目をバックアップしたところで停止しました。</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>書き込めなかったもの：%1 ほか %2 件</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>ファイルマネージャーで開けませんでした：%1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>ルーティング：%1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>マップ完成：%n トピック、%1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 個のファイルを追加しました</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>%1 のマップを作成しました</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 個のファイルから %1</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>%1 をエクスポートしました</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>「Tolvi Study」カレンダーに %n 件のブロックを追加しました</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 科目に %1 を予定しています。</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%3の%2まで、%n 科目に %1 を予定しています。</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 分</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>接続中のモデルはどれも「%1」に十分ではありません：品質 %2 以上が必要です。設定 → AI プロバイダー でモデルの品質を上げるか、より強いモデルを追加してください。</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>%1 のサーバーが保存済みのキーを拒否しました</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>%1 のサーバーには API キーが必要です</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>%1 のサーバーが %2 を返しました</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>学習データベースを開けませんでした：</translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study を起動できませんでした</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>キーをキーリングから削除しました</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>品質 %1 に届くモデルがありません</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>ここに書いた内容はまだチェックされていません。スキップするにはもう一度 Ctrl+Right を押してください。</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>このセッションにクイズの問題はありませんでした。思い出した内容はチェック済みです。</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>答えを採点しています…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>採点中…</translation>
    </message>
</context>
</TS>
