<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="Menu">
        <source></source>
        <translation>Menü</translation>
    </message>
    <message id="Tolvi Study">
        <source></source>
        <translation>Tolvi Study</translation>
    </message>
    <message id="Quick capture">
        <source></source>
        <translation>Schnellnotiz</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Eine Frage für später, ein Prüfungstermin, etwas zum Nachschlagen.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Schließen</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Notiz eingeben…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Fach</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Sofort auf diesem Computer gespeichert. Ohne KI.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Speichern</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Willkommen</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Lernsession</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Session beenden</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Jetzt lernen</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Neues Fach</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Konzept</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Bibliothek</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Plan</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Fortschritt</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Lernstand, Prognosen im Vergleich zu echten Noten, deine Fehler und was die KI gekostet hat.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Heute</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Fächer, Themen, Konzepte, Unterlagen und Dokumente durchsuchen</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Suche läuft…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Nichts gefunden</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>navigieren</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>öffnen</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>schließen</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Letzte Suchen</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Leeren</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Suchen</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Fächer</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Neues Fach (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Noch keine Fächer. Drück Ctrl+N, um das erste hinzuzufügen.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Schnellnotiz (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Einstellungen (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Seitenleiste einblenden (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Seitenleiste ausblenden (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>keine Tokens</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Mehr</translation>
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
        <translation>Du</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Tutor</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Antwort verbergen</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Antwort zeigen</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Leertaste</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Weiter</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>der Kernpunkte gewusst</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Nicht ganz richtig</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Was dir gefehlt hat</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Das wusstest du</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Tipp genutzt</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Neubewertung anfordern</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Warum sollte das mehr Punkte bekommen?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Anfordern</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Ein stärkeres Modell schaut noch mal drauf…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Keine Konzepte in diesem Block.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Erstelle zuerst die Map aus deinen Unterlagen.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Kernpunkte</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Gewusst</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Noch nicht gewusst</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Fehler melden</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Anders erklären</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Dateien auswählen…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Einen Ordner auswählen…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Auswählen…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Weiter geht&apos;s</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Nach oben</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Nach unten</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Deine Antwort</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Tipp</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Musterlösung</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Wird bewertet…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Kein Problem. Das ist die Antwort.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>Die richtige Option ist oben markiert.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Diese Antwort ist noch nicht bewertet.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Gespeichert. Sie wird mit den nächsten Antworten bewertet, damit du nicht warten musst.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Sie wird bewertet, wenn du es unten noch mal versuchst.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Punkte und Feedback erscheinen hier und in der Liste rechts.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Musterlösung verbergen</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Musterlösung zeigen</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Weiß ich nicht</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Abschicken</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Bewertung nach Bewertungspunkten…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Abgeben und bewerten</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Einige Antworten konnten nicht bewertet werden.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Deine offenen Antworten werden zusammen bewertet…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Einfach lostippen…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Stopp</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Sprechen</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Ich weiß nichts mehr</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Prüfen</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Abgleich mit deinen Unterlagen…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Keine Fehler zum Wiederholen.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Super. Fragen, die du falsch beantwortest, tauchen später hier auf.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Denkt nach…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Senden</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Chat beenden</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Beispielaufgabe wird geschrieben…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Dein Versuch</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Löse hier die Aufgabe „Du bist dran“…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Deine Antwort wird geprüft…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Antwort prüfen</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>KI verbinden</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study nutzt ein Abo, das du schon bezahlst, und wählt für jede Aufgabe das günstigste Modell, das gut genug ist.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Erneut prüfen</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>API-Schlüssel und lokale Modelle: Einstellungen → KI-Anbieter</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Nächster Monat</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>Typ</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>Gewichtung</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>Bestehensgrenze</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Skala</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Sprachen</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>Du kannst beides später ändern und jedem Fach eine eigene Sprache geben.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>App-Sprache</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Schaltflächen und Menüs</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Lernsprache</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>Die Sprache, in der die KI erklärt und fragt, sofern ein Fach nichts anderes festlegt</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>Wie lernst du am besten?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Es gibt keine falsche Antwort. Das prägt jede Session; du kannst es jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Was hilft dir am meisten, wenn du mit etwas Neuem anfängst?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Was machst du gern? Wähl ein paar aus.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>Wodurch bleibt es hängen?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Zurück</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Jetzt überspringen</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Wie hättest du es gern?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Wie ausführlich sollen Erklärungen sein?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Wie soll ich mit dir reden?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Wie lange kannst du dich am Stück konzentrieren?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Wie streng soll bewertet werden?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Fertig. Schau kurz drüber.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Weitere Prüfung hinzufügen</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>In den Unterlagen wurde keine Prüfung gefunden. Füg eine hinzu, damit der Plan das Datum kennt.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Themen und Konzepte</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Unterlagen</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Das dauert ein bis zwei Minuten. Die Dateien werden auf diesem Computer gelesen; die KI liest jede nur einmal.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Deine Dateien werden auf diesem Computer gelesen</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Kurs und Prüfung werden gesucht</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Map wird erstellt: Themen, Konzepte, Karteikarten</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Deine Tage werden geplant</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Überspringen und ohne KI abschließen</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>Dein erstes Fach</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Wirf alles rein, was du hast: Folien, Übungen, Altklausuren mit Lösungen, die Modulbeschreibung, Notizen. Ganze Ordner gehen auch. Ich finde den Kurs, deine Prüfung und den Prüfungsstoff.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Name des Fachs (optional, ich kann ihn finden)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Ich kenne den Prüfungstermin</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Dateien oder Ordner hier ablegen oder zum Auswählen klicken</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, Text, Fotos von Notizen, Aufnahmen</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Oder Text einfügen</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Kursinfos, Prüfungsregeln, der Text deiner Folien, Notizen…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Kursdateien auswählen</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Weniger lernen, mehr behalten.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Erst ein paar Fragen dazu, wie du lernst, dann wirfst du alles rein, was du für ein Fach hast: Folien, Übungen, Altklausuren, Notizen. Tolvi Study richtet das Fach und deine erste Prüfung ein und plant deine Tage bis dahin.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Erst abrufen, dann wird nur erklärt, was dir gefehlt hat</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Ganze Ordner auf einmal, nach Typ und in Kursreihenfolge sortiert</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Nutzt dein Claude- oder ChatGPT-Abo mit so wenigen Tokens wie möglich</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Alles bleibt auf diesem Computer</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Diese Art von Block kann in dieser Version noch nicht angezeigt werden. Überspring ihn, um mit der Session weiterzumachen.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Block überspringen</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Pausiert</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>Die Nutzungslimits deines Abos, laut dem letzten KI-Aufruf</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Runde geschafft</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Mach mit den nächsten dringendsten Konzepten weiter oder hör hier auf und sieh dir deinen Bericht an.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Weitermachen</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausieren</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Session geschafft</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Fehler nach Art</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Was wann wiederkommt</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Noch nichts gelernt.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Weiter, 15 Min.</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Zurück zu Heute</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profil</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Dauer</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Kein Limit: mach in Runden weiter und hör auf, wann du willst</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Ziel</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Optional, wird während der Session angezeigt</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>z. B. Kapitel 4 sicher draufhaben</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Füg zuerst ein Fach hinzu.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Auswahl</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energie</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Niedrig = leichterer Einstieg, kürzere Fokusblöcke</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Methodenmix</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Leer lassen, um die Favoriten aus deinem Profil zu nutzen</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Starten</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Anbieter hinzufügen</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Hinzugefügt</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Datenschutz</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Alles bleibt auf diesem Computer. Es gibt keinen Tolvi-Server: Nur der Text, der für eine Aufgabe nötig ist, geht an die KI deiner Wahl, und zwar erst, wenn du die Aufgabe startest.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Unterlagen nur mit lokalen Modellen lesen</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama oder LM Studio. Langsamer, komplett privat.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Deine Daten</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Alles sichern</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Eine Datei pro Fach, mit Notizen und Noten</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Exportieren…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Gespeicherte Antworten</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Erklärungen werden wiederverwendet statt neu angefragt</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Datenordner</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Sprache</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Wird genutzt, wenn ein Fach keine eigene Sprache hat</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Lernbildschirme in der Sprache des Kurses</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Darstellung</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Design</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>System</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Hell</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Dunkel</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Textgröße</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Kleiner</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Größer</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Erinnerungen</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Tägliche Erinnerung</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Uhrzeit der Erinnerung</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Lernblöcke zum Kalender hinzufügen</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Wie du lernst</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Beginnen mit</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Bilder und Diagramme</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Etwas mehr Tokens pro Erklärung</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Aus</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Wenn es hilft</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Immer</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Lieblingsmethoden</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Erklärungen</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Detailgrad</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Kurz</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Ausführlich</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Ton</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Beispiele</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogien</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Eselsbrücken</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Deine Antworten bewerten</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Bewertung</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Nachsichtig</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Fair</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Wie in der echten Prüfung</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Tipps</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Keine Tipps</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Wenn ich frage</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Nach einem falschen Versuch</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Aufgeklappt</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Zugeklappt</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Fokus und Pause</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Wiederholung</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Höher: Karten kommen früher wieder und du vergisst weniger, aber es gibt mehr Wiederholungen</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Neue Karten pro Tag</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Gesprochene Antworten</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Wie nachsichtig bei Füllwörtern und falsch verstandenen Begriffen bewertet wird</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Dieses nutzen</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>Aktiv</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Installieren</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Kostenlos</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>%1 nutzen</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>Modell-ID</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualität</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>Ein $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Aus $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 liest Bilder</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Modell entfernen</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Diesen Anbieter nutzen</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>CLI-Pfad (optional)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>Basis-URL</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>API-Schlüssel (im Schlüsselbund gespeichert)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Schlüssel speichern</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modelle: Die Qualität ist eine erste Schätzung (1–10); der Router passt sie anhand deiner Ergebnisse an. Preise in USD pro Million Tokens.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Modell hinzufügen</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Anbieter entfernen</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi wählt für jede Aufgabe das günstigste Modell, das gut genug ist. Zuerst werden Abos genutzt, dann API-Schlüssel.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Anbieter hinzufügen</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Wird geprüft…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Wie Modelle gewählt werden</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Weniger Tokens oder bessere Antworten</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Weniger Tokens</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Bessere Antworten</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Zuerst meine Abos nutzen</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Monatslimit für API-Schlüssel</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Welches Modell was macht</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Aktuell ginge jede Aufgabe an:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Letzte KI-Aufrufe</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Noch keine Aufrufe</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Einstellungen schließen</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Karte löschen</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Concept-Map</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Map neu erstellen</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Liest neue und geänderte Dateien als Themen, Konzepte und Karteikarten ein</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Konzept hinzufügen</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Neues Thema</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Thema</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Lernstand</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Priorität</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Noch keine Map. Füg Unterlagen hinzu und klick dann auf Map neu erstellen.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Thema umbenennen</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Erklären</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Vergleichen mit…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Beispielaufgabe</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Frag mich ab</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Kernpunkte: was jeder Prompt als wahr annimmt</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Kernpunkt</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Entfernen</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Kernpunkt hinzufügen</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Falsche Information melden</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Deine Korrektur wird bei jedem Prompt zu diesem Konzept mitgeschickt, und dem Modell, das den Fehler gemacht hat, wird weniger vertraut.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>Was ist falsch, und was ist richtig?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Melden</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notizen</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Deine eigenen Notizen</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Karte</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Erstellte Dokumente</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Erstellen</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Erstelle zuerst die Concept-Map: Dokumente werden daraus erstellt.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Bisher erstellt</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Noch nichts</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Aus deiner Concept-Map erstellt, nicht aus den ganzen Dateien, deshalb günstig.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Löschen</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopieren</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Speichern unter…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Fertig</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Dateien oder einen Ordner hier ablegen, um sie hinzuzufügen</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Ordner in Ordnern sind kein Problem: Alles wird nach Typ und in Kursreihenfolge sortiert. Wird auf diesem Computer gelesen; nichts wird gesendet, bis die Map erstellt wird.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Prüfung</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Zeit</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minuten</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Anteil an der Endnote</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Bestehensregel</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>z. B. ≥ 5,5 oder jeder Teil ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Erlaubte Hilfsmittel</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Taschenrechner, Formelsammlung, Open Book …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Wiederholungsprüfung</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Themen</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Nichts ausgewählt = das ganze Fach</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Deine echte Note</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Nach der Prüfung: mit der Prognose vergleichen</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>z. B. 7,5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Prüfung löschen</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Zusammenfassungen, Spickzettel, Lernlisten, Mindmaps und mehr, über alle Fächer hinweg.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Noch nichts erstellt</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Öffne ein Fach → Erstellt.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Transkription korrigieren</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Transkription korrigieren…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Neu mappen</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Map aus dieser Datei erstellen</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Verknüpfen mit…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Original zeigen</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Text oder Link einfügen</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Name, z. B. Statistik 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Erste Prüfung am</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Geteiltes Fach importieren…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Wird importiert…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Erstellen</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Text oder Webseite hinzufügen</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Titel</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (optional)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Oder Text hier einfügen</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Seite wird gelesen…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Vorschau</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Das lernen</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Für Mitstudierende exportieren…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Fach-Einstellungen</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Prüfung hinzufügen</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Komplettes Backup…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Aus Archiv holen</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivieren</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Fach löschen…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>Prüfungen, Map, Karten und Unterlagen werden mitgelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Fach löschen</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Kursnummer</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Semester</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>z. B. 3. Semester</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Sprache der Unterlagen und der KI-Antworten. Leer = App-Standard.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Notenskala</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>bestanden</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Bestehensnote</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Zielnote</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Farbe</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Mit Mitstudierenden teilen</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Map, Karteikarten, Prüfungen und erstellte Unterlagen. Deine Antworten, Notizen und Noten bleiben hier.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Umbenennen…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Dieses Thema lernen</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Thema löschen</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Neustart zum Übernehmen</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Suchen (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Dateityp erkennen</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Concept-Map erstellen</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Karteikarten erstellen</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Vergleichen</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Abrufen: Lücken füllen</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Erklärung prüfen</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Quiz schreiben</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Antwort bewerten</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Neu bewerten</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Probeklausur</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Tutor-Chat</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Unterlagen erstellen</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Session-Bericht</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Bild lesen</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Fach einrichten</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Nutzt die Claude-Code-App auf diesem Computer und dein Pro- oder Max-Abo. Installier sie, führ einmal `claude` aus und melde dich an.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Nutzt die Codex CLI und dein ChatGPT-Abo. Installier sie mit `npm i -g @openai/codex` und führ dann `codex login` aus.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Nutzt die Gemini CLI und dein Google-Konto. Installier sie mit `npm i -g @google/gemini-cli`, führ einmal `gemini` aus und melde dich an.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek oder ein lokaler Ollama- / LM-Studio-Server.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Sehr schnelle Ja/Nein- und Auswahlentscheidungen. Es kann keinen Text schreiben, daher nutzt Tolvi Study es nur, um kurze Antworten und Lückentexte sofort zu prüfen; alles andere geht an deine anderen Anbieter. Schlüssel von </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 ist auf diesem Computer nicht installiert.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 ist nicht angemeldet.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>Der Anbieter antwortete mit %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>Die Antwort der KI konnte nicht gelesen werden: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>sie war leer.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Kein KI-Anbieter verbunden. Öffne Einstellungen → KI-Anbieter.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>Das KI-Kostenlimit für diesen Monat ist erreicht. Erhöh es in den Einstellungen oder nutz ein Abo oder ein lokales Modell.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Abgebrochen.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 wurde ohne Antwort beendet.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code ist nicht installiert. Führ aus: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Installiert, nicht angemeldet. Führ `claude` in einem Terminal aus und melde dich an.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code wurde mit %1 beendet</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Claude-Code-Fehler</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI ist nicht installiert. Führ aus: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Bereit</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Installiert, nicht angemeldet. Führ `codex login` aus.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI ist nicht installiert. Führ aus: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Installiert, nicht angemeldet. Führ einmal `gemini` aus und melde dich an.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>Lokaler Server läuft</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Schlüssel im Schlüsselbund gespeichert</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>API-Schlüssel einfügen</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>Das Modell hat diese Anfrage abgelehnt.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Ein KI-Anbieter, der nicht auf diesem Computer läuft, wird nur über https erreicht, damit der Schlüssel und deine Kurstexte nicht unverschlüsselt gesendet werden. Ändere die Adresse so, dass sie mit https:// beginnt.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Richtige Antwort</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Schlüssel gespeichert · für schnelle Antwortprüfungen genutzt</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru beantwortet nur Ja/Nein- und Auswahlfragen; es kann keinen Text schreiben.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Kein Terminalprogramm gefunden. Installier eins (zum Beispiel xterm) oder führ das selbst in einem Terminal aus: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>Das Terminal konnte nicht gestartet werden: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Wird bearbeitet…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>Die Lerndaten konnten nicht gespeichert werden.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Kein Fach</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>Die Notiz konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>Prüfung heute</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Prüfung in %n Tag</numerusform>
            <numerusform>Prüfung in %n Tagen</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Läuft auf diesem Computer und kostet deshalb keine KI-Tokens.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Ein Name oder Titel in dieser Fachdatei war länger als %1 Zeichen; er wurde gekürzt.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 Namen oder Titel in dieser Fachdatei waren länger als %2 Zeichen; sie wurden gekürzt.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Ein Kernpunkt in dieser Fachdatei war länger als %1 Zeichen; er wurde gekürzt.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 Kernpunkte in dieser Fachdatei waren länger als %2 Zeichen; sie wurden gekürzt.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Ein langer Text in dieser Fachdatei (eine Zusammenfassung, Notizen, eine Lernkarte oder ein Dokument) wurde gekürzt.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>%1 lange Texte in dieser Fachdatei (Zusammenfassungen, Notizen, Lernkarten oder Dokumente) wurden gekürzt.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Kein Mikrofon gefunden.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>Das Mikrofon konnte nicht gestartet werden.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>Spracherkennung ist für diese Sprache nicht verfügbar.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>Der Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Die Datei konnte nicht in den Unterlagen-Ordner kopiert werden: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Lese %1 von %2: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Das Dokument konnte nicht geöffnet werden, weil es nicht das richtige Format hat.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>Das ist ein Word-Dokument im alten Format, das hier nicht gelesen werden kann. Speichere es als .docx und füg es erneut hinzu.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Die Datei konnte nicht geöffnet werden: </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gescannte Seite</numerusform>
            <numerusform>%n gescannte Seiten</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>Die Texterkennung hat ihr Limit von %1 pro Dokument erreicht</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>Seite %1 wurde nicht gelesen</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 Seiten wurden nicht gelesen: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Dieses PDF konnte nicht geöffnet werden. Es ist vielleicht beschädigt oder passwortgeschützt.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>Das Bild konnte nicht gelesen werden: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>Das Bild konnte für die Texterkennung nicht gelesen werden.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>Texterkennung ist nicht verfügbar: Es sind keine Erkennungssprachen installiert.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>Die Texterkennung ist bei diesem Bild fehlgeschlagen.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>Die Aufnahme konnte nicht gelesen werden.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>Die Aufnahme enthält keinen verwertbaren Ton.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>Spracherkennung ist nicht verfügbar. Es wurde kein Sprachmodell gefunden.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Diese Seite konnte nicht gelesen werden: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Nur Webadressen, die mit http:// oder https:// beginnen, können gelesen werden.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>Die Seite ist zu groß zum Lesen (mehr als 20 MB).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>Die Seite konnte nicht geladen werden: Der Server antwortete mit Status %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>Die Seite konnte nicht geladen werden: Die Antwort hat zu lange gedauert.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>Die Seite konnte nicht geladen werden: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>Die Datei entpackt sich zu mehr Daten, als sicher gelesen werden können.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>Die Datei ist beschädigt und konnte nicht gelesen werden.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>Die Datei enthält zu viele Teile, um sicher gelesen zu werden.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Multiple Choice</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Richtig / falsch</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Lückentext</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Kurzantwort</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Offene Frage</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Zuordnen</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Reihenfolge</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Rechnung</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Fehler finden</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Fallstudie</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Abrufen</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Lernen</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Selbst erklären</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Karteikarten</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Folien</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Vorlesungsskript</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Lehrbuch</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Lösungen</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Übungsblatt</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Eigene Notizen</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Foto / Scan</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>Webseite</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Modulbeschreibung</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Sonstiges</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Direkt</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Freundlich</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Sokratisch (fragt zurück)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (treibt dich an)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Knapp</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Tiefgehend</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Erst abrufen, dann erklären</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Erst Erklärung</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Erst Beispiele</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Direkt zu Aufgaben</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Spickzettel</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Lernliste</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Mindmap</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Glossar</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Formelsammlung</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Zeitstrahl</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Vergleichstabelle</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Klausur</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Mündliche Prüfung</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Praktische Prüfung</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Essay</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Take-Home-Prüfung</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Präsentation</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Automatisch</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Auslassen</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Niedrig</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Hoch</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Muss sitzen</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Konzept falsch verstanden</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Falscher Fakt</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Unvollständig</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Rechenfehler</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Frage falsch gelesen</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Falscher Fachbegriff</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Flüchtigkeitsfehler</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Schwache Struktur</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>schriftlich</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>Multiple Choice</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>mündlich</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>praktisch</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>Essay</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>Take-Home</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>Präsentation</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>Abgabe</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Fakten</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lesen</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Fachbegriffe</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Flüchtigkeit</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Struktur</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>Die Lerndatenbank kann nicht geöffnet werden, weil ihr Ordner nicht beschreibbar ist: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>Die Lerndatenbank kann nicht geöffnet werden, weil sie schreibgeschützt ist: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>Die Lerndatenbank kann nicht geöffnet werden, weil %1 ein Ordner ist und keine Datei.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>Die Lerndatenbank kann nicht geöffnet werden, weil %1 ein Link auf %2 ist, das nicht existiert.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>Die Festplatte ist voll. Mach etwas Platz auf diesem Computer frei und versuch es erneut.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Eine andere Instanz von Tolvi Study nutzt die Lerndatenbank. Schließ sie und versuch es erneut.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Ein anderes Programm nutzt die Lerndatenbank. Schließ es und versuch es erneut.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>erwähnt „%1“</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1k Zeichen</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Thema</numerusform>
            <numerusform>%n Themen</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Konzept</numerusform>
            <numerusform>%n Konzepte</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n weiterer Block</numerusform>
            <numerusform>%n weitere Blöcke</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Alle Fächer</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>erstellt %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>Die Lerndaten konnten nicht gespeichert werden: Etwas, das du geändert hast, wurde gleichzeitig von einem anderen Programm gelöscht.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>Die Lerndaten konnten nicht gespeichert werden: Ein anderes Programm hat gleichzeitig dasselbe geändert.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Regulär</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Prüfung morgen</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Zum Lernen über Wochen: ausführliche Erklärungen, und Karten kommen kurz bevor du sie vergessen würdest wieder.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Für den Abend vor einer Prüfung: kurzes Üben im Prüfungsstil zu dem, was am wichtigsten ist, weniger Erklärungen.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Noch keine Konzepte in diesem Block. Erstelle zuerst die Map aus deinen Unterlagen.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>Nochmal</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Schwer</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Gut</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Einfach</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>%1 übrig · %2 erledigt</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Hier sind keine Karten fällig.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Karteikarten werden auf diesem Computer geplant und kosten keine Tokens.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Neu bewertet: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Du hast %1 von %2 Kernpunkten gewusst. Hier geht es um die anderen %3.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Erklärt nach deinem Profil: %1, Tiefe: %2, Ton: %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Letzter Block</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Als Nächstes:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 fällig</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Nächstes Konzept</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Erklärung zu </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Abgebrochen, bevor die Erklärung geschrieben war.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>Die Pause ist vorbei.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Steh auf, trink Wasser, schau in die Ferne. Kein Handy.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 Punkt</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 Punkte</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Richtig</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Falsch</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Antwort, gern mit Rechenweg</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Schreib deine Antwort so, wie du es in der Prüfung tun würdest…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Was ist der Fehler, und wie wäre es richtig?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Nächste Frage</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 sitzt fürs Erste.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 kommt morgen wieder, damit es hängen bleibt.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Übersprungen</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Probeklausur im Format deiner Prüfung wird geschrieben…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Fragen werden geschrieben…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 von %n Frage bewertet</numerusform>
            <numerusform>%1 von %n Fragen bewertet</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Beantwortet</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Diese Prüfung</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Dieses Quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Alles wird zusammen bewertet, wenn du abgibst.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Antworten werden im Hintergrund nach und nach bewertet, damit du nie warten musst.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Restzeit %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Erklär es in deinen eigenen Worten, als würdest du es jemandem aus deinem Kurs erklären, der die Vorlesung verpasst hat.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Schreib oder sag alles, was du noch weißt. Schlag nichts nach. Erklärt wird nur, was fehlt.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Das hattest du schon %1× falsch. Versuch es noch mal.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Frag alles zu %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>diesem Thema</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Kein Konzept in diesem Block.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Abgebrochen, bevor die Aufgabe geschrieben war.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Prüfen gerade nicht möglich.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Anmelden</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Schriftlich, offene Fragen</translation>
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
        <translation>Los geht&apos;s</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Ohne KI weiter</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Einrichten</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Mit dem Lernen beginnen</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 von %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Erste Session: %1 Min., beginnend mit dem, was du schon weißt</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>Die Anbieterliste konnte nicht gespeichert werden.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>Teil</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Deine Änderungen konnten nicht gespeichert werden: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Eingefügter Text</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Prüfung</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Erst mich selbst testen, dann Lücken füllen</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Am stärksten fürs Behalten, am Anfang etwas schwerer</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Zuerst eine klare Erklärung</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Dann üben</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Erst ein Beispiel durchgerechnet, dann die Theorie</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Direkt in die Aufgaben</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Learning by Doing, Erklärungen, wenn ich nicht weiterkomme</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Aufschreiben, was ich weiß</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quizze</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Es laut erklären</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Beispielaufgaben</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Altklausuren</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Fragen stellen</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Erklärungen lesen</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Auf den Punkt</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Ermutigend</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Bring mich zum Nachdenken</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Stellt erst Rückfragen, bevor es erklärt</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Treib mich an</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Streng, hält dich am Ball</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 Min. + 5 Pause</translation>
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
        <translation>Prüfungen</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Gefunden in %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Foliensatz</numerusform>
            <numerusform>%n Foliensätze</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Probeklausur</numerusform>
            <numerusform>%n Probeklausuren</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Aufnahme</numerusform>
            <numerusform>%n Aufnahmen</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1 % von 5 h</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 Min.</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 Std.</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>%1 % richtig</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>Deine Prognose für %1 liegt jetzt bei %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>Keine Fragen in dieser Session, daher wurde nichts bewertet.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Diesmal kein Muster bei den verlorenen Punkten.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>Keine Fragen in dieser Session.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Keine Fehler. Stark.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>Karteikarten</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Morgen</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>In %n Tag</numerusform>
            <numerusform>In %n Tagen</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>%1-Abo: %2 % des 5-Stunden-Fensters genutzt</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 Tokens, %2 aus dem Cache</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>extra</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>ohne Zeitlimit</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>von %1 geplant</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Konzepte</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 neu, %2 wiederholt</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Ergebnis</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 von %2 Punkten</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>keine Fragen</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>auf diesem Computer bewertet, keine Tokens</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>beherrscht</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 von %2 · %3 übrig</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Kein Limit</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Am dringendsten</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Am schwächsten</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Noch nicht gesehen</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Alles</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Fokus %1 Min., Pause %2 Min.</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>Karten kosten keine Tokens</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Fach exportiert</numerusform>
            <numerusform>%n Fächer exportiert</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Hierhin exportieren</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Wähl einen Ordner auf diesem Computer.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Sichere %1 von %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>Die gespeicherten Antworten konnten nicht gelöscht werden: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Cache geleert</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>Der Datenordner existiert noch nicht: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>Die tägliche Erinnerung konnte nicht aktualisiert werden: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 Min. Fokus</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 Min. Pause</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1 %</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Zum Anmelden ein Terminal öffnen</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Verbunden</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Angemeldet</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>Läuft</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Schlüssel gespeichert</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Einrichtung nötig</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Nicht installiert</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>über Claude-Code-Login</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>über Codex-Login</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Nutzt die Limits deines Google-Kontos</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Schnelle Prüfung für geschlossene Fragen</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Noch kein Schlüssel</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Schlüssel endet auf %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>Ersatz, wenn das Abo aufgebraucht ist</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>für private Unterlagen genutzt</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 h</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Woche</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>%1 diesen Monat</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>max. %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Limits erscheinen nach dem ersten Aufruf</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>Abo</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>lokal</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>wenigste Tokens</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>beste Antworten</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>ausgewogen</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>private Unterlagen bleiben lokal</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>Die KI-Anbieter konnten nicht gespeichert werden: Die Einstellungsdatei ist nicht beschreibbar.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>Der Schlüssel konnte nicht aus dem Schlüsselbund entfernt werden.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>Der Schlüssel konnte nicht gespeichert werden: Kein Schlüsselbund hat geantwortet. Starte den Schlüsselbund deines Desktops (z. B. GNOME Keyring) und versuch es erneut.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>Der Anbieter wurde entfernt, aber sein Schlüssel konnte nicht aus dem Schlüsselbund gelöscht werden.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>Diesen Monat %1 ausgegeben. Abos zählen nicht mit.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>kein Anbieter bereit</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>Cache</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Allgemein</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Lernprofile</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>KI-Anbieter</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Daten</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Anbieter</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Routing</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Map wird erstellt…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Map wird erstellt: Teil %1 von %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Neues Konzept</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>neu</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>heute</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>morgen</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>gestern</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>fällig %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · %3 % beherrscht</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Abgleich mit %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Dokument</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Als Markdown speichern</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Schreib das Datum als Jahr-Monat-Tag, z. B. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Schreib die Uhrzeit als Stunden:Minuten, z. B. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>offene Fragen</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Gib die Note als Zahl ein, z. B. 7,5. Die Note bleibt unverändert.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Wird gelesen…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Noch nicht gemappt</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Gemappt</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Wird extrahiert</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>verknüpft mit %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>Gewichtung %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Dateien oder Ordner hinzufügen</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Kursdateien</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Dateien werden auf diesem Computer gelesen…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>Die Kopie der Datei ist nicht mehr auf diesem Computer.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Der Dateimanager konnte nicht geöffnet werden.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Deine Fassung ersetzt, was aus der Datei gelesen wurde. Mappe sie danach neu, um die Konzepte zu aktualisieren.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Diese Datei kann nicht importiert werden: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Fachdatei (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Dieser Link kann nicht gelesen werden: Gib eine Webadresse ein, die mit http:// oder https:// beginnt.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Dieser Link kann nicht gelesen werden: Links mit Benutzername oder Passwort werden nicht geöffnet.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Diese Seite enthält keinen lesbaren Text.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Wird geschrieben: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Echte Note</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Prognose war</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Noch</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Prognose</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Benotet</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Datum bestätigt</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Datum prüfen</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>%1 löschen?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>Zielnote %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Das Fach konnte nicht exportiert werden: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>Keine Zahl: Die Note bleibt unverändert.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Plan für heute Abend</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Wie im System</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>App-Standard</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>Die Sprache konnte nicht gespeichert werden: Die Einstellungsdatei ist nicht beschreibbar.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>In diesen Dateien wurde kein Text gefunden. Korrigier zuerst die Transkription.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>Die Formeln in diesem Text konnten nicht dargestellt werden; er wird so angezeigt, wie er geschrieben ist.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>KI</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>API-Kosten diesen Monat</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Tokens aus dem Cache</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Notiert</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Ganzer Plan</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Für heute ist nichts geplant. Leg im Plan deine Minuten pro Wochentag fest oder klick auf Jetzt lernen für eine freie Session.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Noch keine Prüfungen. Füg sie auf der Seite eines Fachs hinzu.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Verbunden. Der Router wählt je nach Aufgabe.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Melde dich bei Claude Code an oder füg in den Einstellungen einen Schlüssel hinzu.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Erstes Fach hinzufügen</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Name, Prüfungen und Termine. Du kannst pro Fach mehrere Prüfungen anlegen.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Unterlagen reinziehen</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Folien, PDFs, Fotos, Aufnahmen, Altklausuren. Auf diesem Computer gelesen, einmal von der KI zur Map verarbeitet.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Lernen</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Erst abrufen, dann wird nur erklärt, was dir fehlt.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Anstehende Prüfungen</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Echt: %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Prognose: %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Braucht mehr Daten</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>Pause nach %1 Min.</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>%1 mehr als letzte Woche</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>%1 weniger als letzte Woche</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Genauso viel wie letzte Woche</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Fällige Karten</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Alles erledigt</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Diese Woche</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Serie</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Lernstand: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Heute ist deine Prüfung in %1.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Morgen ist deine Prüfung in %1.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 Tage bis zu deiner Prüfung in %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Schon spät.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Guten Morgen.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Guten Tag.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Guten Abend.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Für heute ist nichts geplant.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 braucht am meisten Übung.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>schreib auf, was du noch weißt</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>nur das, was dir gefehlt hat</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>erklär es in eigenen Worten</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>Fragen, punktweise bewertet</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>Schritt für Schritt, dann eine selbst</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>mit Zeitlimit, wie die echte Prüfung</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>frag, was du willst</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>deine Fehler</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>bewertet am %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>%1 verbunden</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>5-Stunden-Fenster</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>neu ab %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>von</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rekord: %n Tag</numerusform>
            <numerusform>Rekord: %n Tage</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Heute Abend ist %n Minute dran.</numerusform>
            <numerusform>Heute Abend sind %n Minuten dran.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Heute ist %n Minute dran.</numerusform>
            <numerusform>Heute sind %n Minuten dran.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Dein Plan für heute steht.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Karte ist fällig.</numerusform>
            <numerusform>%n Karten sind fällig.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 ist in %n Tag.</numerusform>
            <numerusform>%1 ist in %n Tagen.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>Zeit zum Lernen</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Zahlen für heute werden geladen</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Viel Erfolg</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 Tag</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 Tage</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 Tage</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 Tage</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Wie viele Tage auf einmal angezeigt werden</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Mit Kalender synchronisieren</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Neu planen</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Letzte 12 Wochen</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Prognose vs. echte Note</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Noch keine echten Noten</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Trag nach der Prüfung deine Note ein, um zu sehen, wie nah die Prognose dran war.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Noch keine Fehler erfasst</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>KI-Nutzung nach Aufgabe (60 Tage)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Noch keine KI-Aufrufe</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minuten pro Wochentag</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Prüfungswoche</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Nichts mehr zu planen</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Freier Tag</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Plan aktualisiert</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>Der Zugriff auf den Kalender wurde nicht erlaubt.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 Min. unter der Woche</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>deinen Minuten pro Wochentag</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 Min. am Wochenende</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>deinen Wochenendminuten</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Erstellt aus %1 und %2. Ändern kannst du das unter Einstellungen › Lernprofile.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Prüfungstag</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Tag davor</translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation>%1: %2 Min.</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="real %1">
        <source></source>
        <translation>echt %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>Verringern</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Erhöhen</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Session-Zeit %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Vorderseite der Karte</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Rückseite der Karte</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>Typ: %1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>Gewichtung: %1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>Priorität: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Bezahlung pro Token mit einem Schlüssel von %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Bezahlung pro Token (es gibt ein kostenloses Kontingent) mit einem Schlüssel von %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Bereit · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>Lokaler Server läuft nicht unter %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Füg einen API-Schlüssel von %1 ein</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>Abrufen</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>Lernen</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>Selbst erklären</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>Beispielaufgabe</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>Probeklausur</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>Tutor-Chat</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>direkt</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>freundlich</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>sokratisch (fragt zurück)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>Coach (treibt dich an)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>knapp</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>tiefgehend</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>erst abrufen, dann erklären</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>erst Erklärung</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>erst Beispiele</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>direkt zu Aufgaben</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>Lernstand %1</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Üben: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Lernen: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Karteikarten wiederholen</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Probeklausur: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Fertig: %n Karte wiederholt.</numerusform>
            <numerusform>Fertig: %n Karten wiederholt.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Dein Fach wird eingerichtet</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>%1 wird eingerichtet</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ich habe %n Datei aus dem Ordner „%1“ gelesen und eine Map erstellt. Korrigier, was nicht passt. Du kannst später alles ändern.</numerusform>
            <numerusform>Ich habe %n Dateien aus dem Ordner „%1“ gelesen und eine Map erstellt. Korrigier, was nicht passt. Du kannst später alles ändern.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ich habe %n Datei aus dem Ordner „%1“ gelesen. Noch keine Map: Verbinde eine KI und klick auf der Seite des Fachs auf Map neu erstellen.</numerusform>
            <numerusform>Ich habe %n Dateien aus dem Ordner „%1“ gelesen. Noch keine Map: Verbinde eine KI und klick auf der Seite des Fachs auf Map neu erstellen.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ich habe %n Datei gelesen und eine Map erstellt. Korrigier, was nicht passt. Du kannst später alles ändern.</numerusform>
            <numerusform>Ich habe %n Dateien gelesen und eine Map erstellt. Korrigier, was nicht passt. Du kannst später alles ändern.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ich habe %n Datei gelesen. Noch keine Map: Verbinde eine KI und klick auf der Seite des Fachs auf Map neu erstellen.</numerusform>
            <numerusform>Ich habe %n Dateien gelesen. Noch keine Map: Verbinde eine KI und klick auf der Seite des Fachs auf Map neu erstellen.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Karteikarte</numerusform>
            <numerusform>%n Karteikarten</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, davon %n mit Lösungen verknüpft</numerusform>
            <numerusform>%1, davon %n mit Lösungen verknüpft</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n eigene Notiz</numerusform>
            <numerusform>%n eigene Notizen</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n andere Datei</numerusform>
            <numerusform>%n andere Dateien</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fehlgeschlagen: %1</numerusform>
            <numerusform>%n fehlgeschlagen, die erste: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch Verständnisfehler verloren.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch falsche Fakten verloren.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch unvollständige Antworten verloren.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch Rechenfehler verloren.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch falsch gelesene Fragen verloren.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch falsche Fachbegriffe verloren.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch Flüchtigkeitsfehler verloren.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>Die meisten Punkte gingen durch eine schwache Struktur verloren.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Verständnisfragen.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Faktenfragen.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Fragen, bei denen es auf Vollständigkeit ankommt.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Rechenaufgaben.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Fragen, bei denen es auf genaues Lesen ankommt.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Fragen zu Fachbegriffen.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Fragen, bei denen es auf Sorgfalt ankommt.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>Die nächsten Quizze bringen mehr Fragen, bei denen es auf die Struktur ankommt.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 Min.</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Backup nach %n Fach abgebrochen.</numerusform>
            <numerusform>Backup nach %n Fächern abgebrochen.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Nicht geschrieben: %1 und %2 weitere</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Der Dateimanager konnte für %1 nicht geöffnet werden</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Routing: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Map fertig: %n Thema, %1</numerusform>
            <numerusform>Map fertig: %n Themen, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Datei hinzugefügt</numerusform>
            <numerusform>%n Dateien hinzugefügt</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>%1 gemappt</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 aus %n Datei</numerusform>
            <numerusform>%1 aus %n Dateien</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>%1 exportiert</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Lernblock zum Kalender „Tolvi Study“ hinzugefügt</numerusform>
            <numerusform>%n Lernblöcke zum Kalender „Tolvi Study“ hinzugefügt</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 geplant für %n Fach.</numerusform>
            <numerusform>%1 geplant, verteilt auf %n Fächer.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 geplant für %n Fach bis zur Prüfung „%2“ am %3.</numerusform>
            <numerusform>%1 geplant, verteilt auf %n Fächer, bis zur Prüfung „%2“ am %3.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 Min.</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Kein verbundenes Modell ist gut genug für „%1“: Dafür braucht es eine Qualität von %2 oder mehr. Erhöhe die Qualität eines Modells unter Einstellungen → KI-Anbieter oder füge ein stärkeres Modell hinzu.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>Der Server unter %1 hat den gespeicherten Schlüssel abgelehnt</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>Der Server unter %1 braucht einen API-Schlüssel</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>Der Server unter %1 antwortete mit %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>Die Lerndatenbank konnte nicht geöffnet werden: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study konnte nicht starten</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Schlüssel aus dem Schlüsselbund entfernt</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>kein Modell erreicht Qualität %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>Was du hier geschrieben hast, ist noch nicht geprüft. Drück noch einmal Ctrl+Right, um es zu überspringen.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>Keine Quizfragen in dieser Sitzung; dein Abruf wurde geprüft.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Deine Antworten werden bewertet…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>wird bewertet…</translation>
    </message>
</context>
</TS>
