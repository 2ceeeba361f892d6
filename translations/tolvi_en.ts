<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="Menu">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tolvi Study">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quick capture">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Close">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="End session">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Library">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Today">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="move">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="open">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="close">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="More">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tolvi %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tolvi">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Space">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="!">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Check">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Send">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Name">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Date">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Type">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Start">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Added">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="System">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Light">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Default">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Off">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Always">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Short">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Open">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Review">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In use">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Install">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In $">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Report">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Card">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Make">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Done">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Test">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Time">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Create">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Title">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Link">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Term">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="pass">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>test in %n day</numerusform>
            <numerusform>test in %n days</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n scanned page</numerusform>
            <numerusform>%n scanned pages</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Case">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Break">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Video">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Other">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Low">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="High">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="written">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="oral">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="practical">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="essay">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n topic</numerusform>
            <numerusform>%n topics</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n concept</numerusform>
            <numerusform>%n concepts</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n block</numerusform>
            <numerusform>%n blocks</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n more block</numerusform>
            <numerusform>%n more blocks</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>All subjects</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Again">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Good">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="True">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="False">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 of %n question graded</numerusform>
            <numerusform>%1 of %n questions graded</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="0–100">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A–F">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1–10">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A–F (0–4)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="45 + 10">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="50 + 10">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="90 + 15">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tests">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n slide deck</numerusform>
            <numerusform>%n slide decks</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n practice exam</numerusform>
            <numerusform>%n practice exams</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n recording</numerusform>
            <numerusform>%n recordings</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>In %n day</numerusform>
            <numerusform>In %n days</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="extra">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Score">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Exported %n subject</numerusform>
            <numerusform>Exported %n subjects</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Running">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Week">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="local">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="API key">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="cache">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="General">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Data">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="new">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="today">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Document">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All files">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="In">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="App default">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Study">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="This week">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="break">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="of">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Longest: %n day</numerusform>
            <numerusform>Longest: %n days</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tonight is %n minute.</numerusform>
            <numerusform>Tonight is %n minutes.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Today is %n minute.</numerusform>
            <numerusform>Today is %n minutes.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n card is due.</numerusform>
            <numerusform>%n cards are due.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 is in %n day.</numerusform>
            <numerusform>%1 is in %n days.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="real %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="recall">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="learn">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="direct">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="brief">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="standard">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deep">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Done: %n card reviewed.</numerusform>
            <numerusform>Done: %n cards reviewed.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>I read %n file from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later.</numerusform>
            <numerusform>I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>I read %n file from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject&apos;s page.</numerusform>
            <numerusform>I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject&apos;s page.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>I read %n file and built a map. Fix anything that looks off. You can change all of it later.</numerusform>
            <numerusform>I read %n files and built a map. Fix anything that looks off. You can change all of it later.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>I read %n file. No map yet: connect an AI and press Rebuild map on the subject&apos;s page.</numerusform>
            <numerusform>I read %n files. No map yet: connect an AI and press Rebuild map on the subject&apos;s page.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n flashcard</numerusform>
            <numerusform>%n flashcards</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, %n linked to an answer key</numerusform>
            <numerusform>%1, %n linked to answer keys</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n own note</numerusform>
            <numerusform>%n own notes</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n other file</numerusform>
            <numerusform>%n other files</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n failed: %1</numerusform>
            <numerusform>%n failed, first: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Backup stopped after %n subject.</numerusform>
            <numerusform>Backup stopped after %n subjects.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Map ready: %n topic, %1</numerusform>
            <numerusform>Map ready: %n topics, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Added %n file</numerusform>
            <numerusform>Added %n files</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 from %n file</numerusform>
            <numerusform>%1 from %n files</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Added %n block to the “Tolvi Study” calendar</numerusform>
            <numerusform>Added %n blocks to the “Tolvi Study” calendar</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 planned for %n subject.</numerusform>
            <numerusform>%1 planned across %n subjects.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 planned for %n subject until the %2 on %3.</numerusform>
            <numerusform>%1 planned across %n subjects until the %2 on %3.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
