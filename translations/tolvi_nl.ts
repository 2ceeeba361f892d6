<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="Menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="Tolvi Study">
        <source></source>
        <translation>Tolvi Study</translation>
    </message>
    <message id="Quick capture">
        <source></source>
        <translation>Snelle notitie</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Een vraag voor later, een tentamendatum, iets om op te zoeken.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Sluiten</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Typ je notitie…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Vak</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Meteen op deze computer bewaard. Zonder AI.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annuleren</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Opslaan</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Instellingen</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Welkom</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Studiesessie</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Nu leren</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Nieuw vak</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Begrip</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Bibliotheek</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Planning</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Voortgang</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Beheersing, prognoses naast je echte cijfers, je fouten en wat de AI kostte.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Vandaag</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Zoek in vakken, onderwerpen, begrippen, materiaal en documenten</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Zoeken…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Niets gevonden</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>navigeren</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>openen</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>sluiten</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Recente zoekopdrachten</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Wissen</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Zoeken</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Vakken</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Nieuw vak (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Nog geen vakken. Druk op Ctrl+N om je eerste vak toe te voegen.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Snelle notitie (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Instellingen (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Zijbalk tonen (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Zijbalk verbergen (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>geen tokens</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Meer</translation>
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
        <translation>Jij</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Tutor</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Antwoord verbergen</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Antwoord tonen</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Spatie</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Verder</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>van de kernpunten onthouden</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Niet helemaal goed</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Wat je miste</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Dit wist je al</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Hint gebruikt</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Opnieuw laten nakijken</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Waarom verdient dit meer punten?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Aanvragen</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Nog eens bekijken met een sterker model…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Geen begrippen in dit blok.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Maak eerst de kaart van je materiaal.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Kernpunten</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Onthouden</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Nog niet onthouden</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Fout melden</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Anders uitleggen</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Bestanden kiezen…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Een map kiezen…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Kies…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Terug aan de slag</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Omhoog</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Omlaag</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Jouw antwoord</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Hint</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Modelantwoord</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Nakijken…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Geen probleem. Dit is het antwoord.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>Het juiste antwoord is hierboven gemarkeerd.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Dit antwoord is nog niet nagekeken.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Opgeslagen. Het wordt samen met de volgende antwoorden nagekeken, zodat je niet hoeft te wachten.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Het wordt nagekeken als je het hieronder opnieuw probeert.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Punten en feedback verschijnen hier en in de lijst rechts.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Modelantwoord verbergen</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Modelantwoord tonen</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Weet ik niet</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Versturen</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Nakijken per beoordelingspunt…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Inleveren en nakijken</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Sommige antwoorden konden niet worden nagekeken.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Je open antwoorden worden samen nagekeken…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Begin met typen…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Stop</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Inspreken</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Ik weet niets meer</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Controleren</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Vergelijken met je materiaal…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Geen fouten om te herhalen.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Mooi. Vragen die je fout hebt, komen hier later terug.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Even denken…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Versturen</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Klaar met chatten</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Uitgewerkte opgave schrijven…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Jouw poging</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Los hier de opgave ‘Nu jij’ op…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Je antwoord controleren…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Controleer mijn antwoord</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Koppel een AI</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study gebruikt een abonnement dat je al hebt en kiest voor elke taak het goedkoopste model dat goed genoeg is.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>API-sleutels en lokale modellen: Instellingen → AI-aanbieders</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Vorige maand</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Volgende maand</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Naam</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Datum</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>Type</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>Weging</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>Slaaggrens</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Schaal</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Talen</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>Je kunt beide later aanpassen en elk vak een eigen taal geven.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Apptaal</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Knoppen en menu&apos;s</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Studietaal</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>De taal waarin de AI uitlegt en vraagt, tenzij een vak iets anders aangeeft</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>Hoe leer jij het best?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Er is geen fout antwoord. Dit bepaalt elke sessie; je kunt het altijd aanpassen in Instellingen.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Wat helpt het meest als je aan iets nieuws begint?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Wat doe je graag? Kies er een paar.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>Waardoor blijft het hangen?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Terug</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Nu overslaan</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Hoe wil je het?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Hoe diep moet de uitleg gaan?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Hoe moet ik je aanspreken?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Hoe lang kun je je in één keer concentreren?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Hoe streng moet het nakijken zijn?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Klaar. Kijk het even na.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Nog een tentamen toevoegen</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>Geen tentamen gevonden in het materiaal. Voeg er een toe, zodat de planning de datum kent.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Onderwerpen en begrippen</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Materiaal</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Dit duurt een minuut of twee. Bestanden worden op deze computer gelezen; de AI leest elk bestand maar één keer.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Je bestanden worden op deze computer gelezen</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Het vak en je tentamen zoeken</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>De kaart maken: onderwerpen, begrippen, flashcards</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Je dagen plannen</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Overslaan en afronden zonder AI</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>Je eerste vak</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Gooi er alles in wat je hebt: slides, opgaven, oude tentamens met antwoorden, de studiehandleiding, aantekeningen. Hele mappen kan ook. Ik zoek het vak, je tentamen en wat erin komt.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Naam van het vak (optioneel, ik kan hem vinden)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Ik weet de tentamendatum</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Sleep bestanden of mappen hierheen, of klik om te kiezen</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, tekst, foto&apos;s van aantekeningen, opnames</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Of plak tekst</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Vakinfo, tentamenregels, de tekst van je slides, aantekeningen…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Kies vakbestanden</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Minder studeren, meer onthouden.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Eerst een paar vragen over hoe je leert, daarna gooi je alles wat je voor één vak hebt erin: slides, opgaven, oude tentamens, aantekeningen. Tolvi Study richt het vak en je eerste tentamen in en plant je dagen tot dan.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Eerst zelf ophalen, daarna krijg je alleen uitleg over wat je miste</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Hele mappen tegelijk, gesorteerd op type en in de volgorde van het vak</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Gebruikt je Claude- of ChatGPT-abonnement, met zo min mogelijk tokens</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Alles blijft op deze computer</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Dit soort blok kan in deze versie nog niet worden getoond. Sla het over om verder te gaan met de sessie.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Blok overslaan</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Gepauzeerd</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Hervatten</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>De gebruikslimieten van je abonnement, zoals gemeld bij de laatste AI-aanroep</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Ronde klaar</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Ga door met de volgende dringendste begrippen, of stop hier en bekijk je verslag.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Doorgaan</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pauzeren</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Sessie klaar</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Fouten per soort</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Wat komt wanneer terug</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Nog niets geleerd.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Doorgaan, 15 min</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Terug naar Vandaag</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profiel</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Duur</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Geen limiet: ga door in rondes en stop wanneer je wilt</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Doel</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Optioneel, getoond tijdens de sessie</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>bijv. Hoofdstuk 4 helemaal beheersen</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Voeg eerst een vak toe.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Selectie</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energie</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Laag = rustiger begin, kortere focusblokken</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Mix van werkvormen</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Laat leeg om de favorieten uit je profiel te gebruiken</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Starten</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Aanbieder toevoegen</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Toegevoegd</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacy</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Alles blijft op deze computer. Er is geen Tolvi-server: alleen de tekst die nodig is voor een taak gaat naar de AI die je kiest, op het moment dat je die taak start.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Materiaal alleen met lokale modellen lezen</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama of LM Studio. Langzamer, volledig privé.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Je gegevens</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Alles back-uppen</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Eén bestand per vak, met aantekeningen en cijfers</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Exporteren…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Opgeslagen antwoorden</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Uitleg wordt hergebruikt in plaats van opnieuw gevraagd</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Gegevensmap</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Taal</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Gebruikt als een vak geen eigen taal heeft</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Studieschermen in de taal van het vak</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Weergave</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Thema</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Systeem</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Licht</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Donker</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Tekstgrootte</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Kleiner</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Standaard</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Groter</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Herinneringen</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Dagelijkse herinnering</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Tijdstip herinnering</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Studieblokken aan agenda toevoegen</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Hoe je leert</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Begin met</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Afbeeldingen en grafieken</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Iets meer tokens per uitleg</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Uit</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Als het helpt</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Altijd</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Favoriete werkvormen</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Uitleg</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Detail</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Kort</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normaal</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Diepgaand</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Toon</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Toevoegen</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Voorbeelden</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogieën</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Ezelsbruggetjes</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Je antwoorden nakijken</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Nakijken</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Mild</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Eerlijk</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Zoals de echte examinator</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Hints</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Geen hints</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Als ik erom vraag</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Na een foute poging</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Uitgeklapt</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Ingeklapt</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Focus en pauze</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Herhalen</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Hoger: flashcards komen eerder terug en je vergeet minder, maar je herhaalt vaker</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Nieuwe flashcards per dag</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Gesproken antwoorden</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Hoe mild het nakijken is bij stopwoordjes en verkeerd verstane termen</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Deze gebruiken</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>In gebruik</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Installeren</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Gratis</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>%1 gebruiken</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>Model-ID</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Kwaliteit</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>In $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Uit $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 leest afbeeldingen</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Model verwijderen</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Deze aanbieder gebruiken</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>CLI-pad (optioneel)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>Basis-URL</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>API-sleutel (opgeslagen in sleutelbos)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Sleutel opslaan</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modellen: kwaliteit is een eerste schatting (1–10); de router past die aan op basis van je resultaten. Prijzen zijn in USD per miljoen tokens.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Model toevoegen</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Aanbieder verwijderen</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi kiest voor elke taak het goedkoopste model dat goed genoeg is. Eerst worden abonnementen gebruikt, daarna API-sleutels.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Aanbieder toevoegen</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Controleren…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Hoe modellen worden gekozen</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Minder tokens of betere antwoorden</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Minder tokens</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Betere antwoorden</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Eerst mijn abonnementen gebruiken</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Maandlimiet voor API-sleutels</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Welk model doet wat</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Op dit moment gaat elke taak naar:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Recente AI-aanroepen</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Nog geen aanroepen</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Instellingen sluiten</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Flashcard verwijderen</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Begrippenkaart</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Kaart opnieuw maken</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Leest nieuwe en gewijzigde bestanden in als onderwerpen, begrippen en flashcards</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Begrip toevoegen</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Nieuw onderwerp</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Onderwerp</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Beheersing</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Prioriteit</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Nog geen kaart. Voeg materiaal toe en klik dan op Kaart opnieuw maken.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Onderwerp hernoemen</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Uitleggen</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Vergelijken met…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Uitgewerkte opgave</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Overhoor me</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Kernpunten: wat elke prompt als waar aanneemt</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Kernpunt</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Verwijderen</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Kernpunt toevoegen</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Foute informatie melden</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Je correctie wordt meegestuurd met elke prompt over dit begrip, en het model dat de fout maakte, wordt minder vertrouwd.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>Wat klopt er niet, en wat is juist?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Melden</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Aantekeningen</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Je eigen aantekeningen</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Flashcard</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Gemaakte documenten</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Maken</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Maak eerst de begrippenkaart: documenten worden daarvan gemaakt.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Tot nu toe gemaakt</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Nog niets</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Gemaakt van je begrippenkaart, niet van de volledige bestanden, dus goedkoop.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Verwijderen</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopiëren</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Opslaan als…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Klaar</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Sleep bestanden of een map hierheen om ze toe te voegen</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Mappen in mappen zijn geen probleem: alles wordt gesorteerd op type en in de volgorde van het vak. Wordt op deze computer gelezen; er wordt niets verstuurd tot de kaart wordt gemaakt.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Tentamen</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Tijd</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minuten</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Aandeel in het eindcijfer</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Slaagregel</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>bijv. ≥ 5,5, of elk onderdeel ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Toegestane hulpmiddelen</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Rekenmachine, formuleblad, open boek …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Herkansing</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Onderwerpen</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Niets geselecteerd = het hele vak</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Je echte cijfer</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Na het tentamen: vergelijk het met de prognose</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>bijv. 7,5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Tentamen verwijderen</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Samenvattingen, spiekbriefjes, leerlijsten, mindmaps en meer, voor al je vakken.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Nog niets gemaakt</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Open een vak → Gemaakt.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Transcriptie verbeteren</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Origineel herstellen</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Ontkoppelen</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Transcriptie verbeteren…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Opnieuw in kaart brengen</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Kaart maken van dit bestand</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Koppelen aan…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Origineel tonen</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Mislukt</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Tekst of link plakken</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Naam, bijv. Statistiek 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Eerste tentamen op</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Gedeeld vak importeren…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importeren…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Aanmaken</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Tekst of webpagina toevoegen</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Titel</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (optioneel)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Of plak hier tekst</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Pagina lezen…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Bewerken</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Dit leren</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Exporteren voor medestudenten…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Vakinstellingen</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Meer acties</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Tentamen toevoegen</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Volledige back-up…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Dearchiveren</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archiveren</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Vak verwijderen…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>De tentamens, kaart, flashcards en het materiaal van dit vak worden ook verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Vak verwijderen</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Vakcode</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Periode</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>bijv. jaar 2, blok 3</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Taal van het materiaal en van de antwoorden van de AI. Leeg = standaardtaal van de app.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Cijferschaal</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>voldoende</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Voldoende vanaf</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Streefcijfer</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Kleur</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Delen met medestudenten</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Kaart, flashcards, tentamens en gemaakt materiaal. Je antwoorden, aantekeningen en cijfers blijven hier.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Hernoemen…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Dit onderwerp leren</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Onderwerp verwijderen</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Herstart om toe te passen</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Zoeken (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Bestandstype herkennen</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Begrippenkaart maken</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Flashcards maken</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Vergelijken</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Ophalen: gaten vullen</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Uitleg controleren</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Quiz schrijven</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Antwoord nakijken</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Opnieuw nakijken</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Oefententamen</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Tutorchat</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Materiaal genereren</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Sessieverslag</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Afbeelding lezen</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Vak inrichten</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Gebruikt de Claude Code-app op deze computer en je Pro- of Max-abonnement. Installeer de app, voer één keer `claude` uit en log in.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Gebruikt de Codex CLI en je ChatGPT-abonnement. Installeer met `npm i -g @openai/codex` en voer daarna `codex login` uit.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Gebruikt de Gemini CLI en je Google-account. Installeer met `npm i -g @google/gemini-cli`, voer één keer `gemini` uit en log in.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek of een lokale Ollama- / LM Studio-server.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Zeer snelle ja/nee- en keuzebeslissingen. Het kan geen tekst schrijven, dus Tolvi Study gebruikt het alleen om korte antwoorden en invulvragen direct te controleren; al het andere gaat naar je andere aanbieders. Sleutel van </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 is niet geïnstalleerd op deze computer.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 is niet ingelogd.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>De aanbieder antwoordde %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>Het antwoord van de AI kon niet worden gelezen: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>het was leeg.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Er is geen AI-aanbieder gekoppeld. Open Instellingen → AI-aanbieders.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>De AI-kostenlimiet van deze maand is bereikt. Verhoog die in Instellingen, of gebruik een abonnement of een lokaal model.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Geannuleerd.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 stopte zonder antwoord.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code is niet geïnstalleerd. Voer uit: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Geïnstalleerd, niet ingelogd. Voer `claude` uit in een terminal en log in.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code stopte met %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Fout in Claude Code</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI is niet geïnstalleerd. Voer uit: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Gereed</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Geïnstalleerd, niet ingelogd. Voer `codex login` uit.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI is niet geïnstalleerd. Voer uit: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Geïnstalleerd, niet ingelogd. Voer één keer `gemini` uit en log in.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>Lokale server draait</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Sleutel opgeslagen in sleutelbos</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Plak een API-sleutel</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>Het model heeft dit verzoek geweigerd.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Een AI-aanbieder die niet op deze computer draait, wordt alleen via https bereikt, zodat de sleutel en je vaktekst niet onversleuteld worden verstuurd. Laat het adres beginnen met https://.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Juist antwoord</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Sleutel opgeslagen · gebruikt voor snelle antwoordcontroles</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru beantwoordt alleen ja/nee- en keuzevragen; het kan geen tekst schrijven.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Geen terminalprogramma gevonden. Installeer er een (bijvoorbeeld xterm), of voer dit zelf uit in een terminal: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>De terminal kon niet worden gestart: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Bezig…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>De studiegegevens konden niet worden opgeslagen.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Geen vak</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>De notitie kon niet worden opgeslagen: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n resultaat</numerusform>
            <numerusform>%n resultaten</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>tentamen vandaag</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tentamen over %n dag</numerusform>
            <numerusform>tentamen over %n dagen</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Draait op deze computer, dus het kost geen AI-tokens.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Een naam of titel in dit vakbestand was langer dan %1 tekens; die is ingekort.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 namen of titels in dit vakbestand waren langer dan %2 tekens; ze zijn ingekort.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Een kernpunt in dit vakbestand was langer dan %1 tekens; het is ingekort.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 kernpunten in dit vakbestand waren langer dan %2 tekens; ze zijn ingekort.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Een lange tekst in dit vakbestand (een samenvatting, notities, een flashcard of een document) is ingekort.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>%1 lange teksten in dit vakbestand (samenvattingen, notities, flashcards of documenten) zijn ingekort.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Geen microfoon gevonden.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>De microfoon kon niet worden gestart.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>Spraakherkenning is niet beschikbaar voor deze taal.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>De map kon niet worden gemaakt.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Dit bestand kon niet worden gelezen.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Het bestand kon niet naar de materiaalmap worden gekopieerd: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>%1 van %2 lezen: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Het document kon niet worden geopend, omdat het niet de juiste indeling heeft.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>Dit is een Word-document in een oude indeling, dat hier niet gelezen kan worden. Sla het op als .docx en voeg het opnieuw toe.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Het bestand kon niet worden geopend: </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gescande pagina</numerusform>
            <numerusform>%n gescande pagina&apos;s</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>Tekstherkenning is gestopt bij de limiet van %1 per document</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>pagina %1 is niet gelezen</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 pagina&apos;s zijn niet gelezen: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Deze pdf kon niet worden geopend. Misschien is hij beschadigd of met een wachtwoord beveiligd.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>De afbeelding kon niet worden gelezen: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>De afbeelding kon niet worden gelezen voor tekstherkenning.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>Tekstherkenning is niet beschikbaar: er zijn geen herkenningstalen geïnstalleerd.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>Tekstherkenning is mislukt voor deze afbeelding.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>De opname kon niet worden gelezen.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>De opname bevat geen geluid dat gelezen kan worden.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>Spraakherkenning is niet beschikbaar. Er is geen spraakmodel gevonden.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Deze pagina kon niet worden gelezen: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Alleen webadressen die beginnen met http:// of https:// kunnen worden gelezen.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>De pagina is te groot om te lezen (meer dan 20 MB).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>De pagina kon niet worden geladen: de server antwoordde met status %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>De pagina kon niet worden geladen: het antwoord duurde te lang.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>De pagina kon niet worden geladen: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>Het bestand pakt uit tot meer gegevens dan veilig gelezen kunnen worden.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>Het bestand is beschadigd en kon niet worden gelezen.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>Het bestand bevat te veel onderdelen om veilig te lezen.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Meerkeuze</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Meerdere antwoorden</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Waar / onwaar</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Invullen</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Kort antwoord</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Open vraag</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Koppelen</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Op volgorde zetten</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Berekening</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Vind de fout</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Casus</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Ophalen</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Leren</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Zelf uitleggen</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Flashcards</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Fouten herhalen</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Pauze</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Slides</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Collegeaantekeningen</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Studieboek</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Samenvatting</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Antwoordmodel</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Opdracht</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Eigen aantekeningen</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Foto / scan</translation>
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
        <translation>Webpagina</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Studiehandleiding</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Overig</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Direct</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Vriendelijk</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Socratisch (vraagt terug)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (daagt je uit)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Beknopt</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standaard</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Diepgaand</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Eerst ophalen, dan uitleg</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Eerst uitleg</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Eerst voorbeelden</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Meteen opgaven</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Spiekbriefje</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Leerlijst</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Mindmap</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Begrippenlijst</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Formuleblad</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Tijdlijn</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Vergelijkingstabel</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Schriftelijk tentamen</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Mondeling tentamen</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Praktijktoets</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Essay</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Thuistentamen</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Presentatie</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Automatisch</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Overslaan</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Laag</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Hoog</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Essentieel</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Begrip verkeerd begrepen</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Verkeerd feit</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Onvolledig</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Rekenfout</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Vraag verkeerd gelezen</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Verkeerde term</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Slordigheidsfout</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Zwakke opbouw</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>schriftelijk</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>meerkeuze</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>mondeling</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>praktijk</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>essay</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>thuistentamen</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>presentatie</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>opdracht</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Feiten</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lezen</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminologie</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Slordigheid</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Opbouw</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>De studiedatabase kan niet worden geopend, omdat er niet in de map geschreven kan worden: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>De studiedatabase kan niet worden geopend, omdat hij alleen-lezen is: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>De studiedatabase kan niet worden geopend, omdat %1 een map is en geen bestand.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>De studiedatabase kan niet worden geopend, omdat %1 een link is naar %2, en dat bestaat niet.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>De schijf is vol. Maak wat ruimte vrij op deze computer en probeer het opnieuw.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Een ander exemplaar van Tolvi Study gebruikt de studiedatabase. Sluit het en probeer het opnieuw.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Een ander programma gebruikt de studiedatabase. Sluit het en probeer het opnieuw.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>noemt ‘%1’</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1k tekens</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n onderwerp</numerusform>
            <numerusform>%n onderwerpen</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n begrip</numerusform>
            <numerusform>%n begrippen</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n blokken</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>nog %n blok</numerusform>
            <numerusform>nog %n blokken</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Alle vakken</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n flashcard</numerusform>
            <numerusform>%n flashcards</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>gemaakt %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>De studiegegevens konden niet worden opgeslagen: iets wat je hebt gewijzigd, is tegelijk door een ander programma verwijderd.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>De studiegegevens konden niet worden opgeslagen: een ander programma heeft tegelijk hetzelfde gewijzigd.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Regulier</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Tentamen morgen</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Om over weken te leren: volledige uitleg, en flashcards komen terug vlak voordat je ze zou vergeten.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Voor de avond voor een tentamen: korte oefening in tentamenstijl op wat het belangrijkst is, minder uitleg.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Nog geen begrippen in dit blok. Maak eerst de kaart van je materiaal.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>Opnieuw</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Moeilijk</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Goed</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Makkelijk</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>%1 te gaan · %2 klaar</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Hier zijn geen flashcards aan de beurt.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Flashcards worden op deze computer ingepland en kosten geen tokens.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Opnieuw nagekeken: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Je wist %1 van de %2 kernpunten. Dit behandelt de andere %3.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Uitgelegd volgens je profiel: %1, diepgang %2, toon %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Laatste blok</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Volgende:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 aan de beurt</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Volgend begrip</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Uitleg over </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Gestopt voordat de uitleg was geschreven.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>De pauze is voorbij.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Sta op, drink water, kijk naar iets in de verte. Geen telefoon.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 punt</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 punten</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Waar</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Onwaar</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Antwoord, met tussenstappen als je wilt</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Schrijf je antwoord zoals je dat op het tentamen zou doen…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Wat is de fout, en wat zou het moeten zijn?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Volgende vraag</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 zit er voorlopig goed in.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 komt morgen terug, zodat het blijft hangen.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Overgeslagen</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Oefententamen schrijven in de vorm van je tentamen…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Vragen schrijven…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 van %n vraag nagekeken</numerusform>
            <numerusform>%1 van %n vragen nagekeken</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Beantwoord</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Dit tentamen</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Deze quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Alles wordt samen nagekeken als je inlevert.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Antwoorden worden op de achtergrond een paar tegelijk nagekeken, zodat je nooit hoeft te wachten.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Nog %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Leg het in je eigen woorden uit, alsof je het vertelt aan een medestudent die het college miste.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Schrijf of vertel alles wat je nog weet. Zoek niets op. Je krijgt alleen uitleg over wat ontbreekt.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Je had dit al %1× fout. Probeer het nog eens.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Vraag alles over %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>dit onderwerp</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Geen begrip in dit blok.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Gestopt voordat de opgave was geschreven.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Controleren lukt nu niet.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Inloggen</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Schriftelijk, open vragen</translation>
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
        <translation>Aan de slag</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Doorgaan zonder AI</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Inrichten</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Beginnen met leren</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 van %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Eerste sessie: %1 min, te beginnen met wat je al weet</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>De lijst met aanbieders kon niet worden opgeslagen.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>deel</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Je wijzigingen konden niet worden opgeslagen: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>onbekende fout</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Geplakte tekst</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Tentamen</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Eerst mezelf overhoren, dan de gaten vullen</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Het sterkst om te onthouden, in het begin wat lastiger</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Eerst een heldere uitleg</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Daarna oefenen</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Eerst een uitgewerkt voorbeeld, dan de theorie</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Meteen opgaven maken</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Leren door te doen, uitleg als ik vastloop</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Opschrijven wat ik weet</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quizzen</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Het hardop uitleggen</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Uitgewerkte opgaven</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Oude tentamens</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Vragen stellen</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Uitleg lezen</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Recht op het doel af</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Bemoedigend</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Laat me nadenken</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Stelt eerst vragen terug voordat het uitlegt</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Daag me uit</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Streng, houdt je scherp</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 min + 5 pauze</translation>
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
        <translation>Tentamens</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Gevonden in %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n slidedeck</numerusform>
            <numerusform>%n slidedecks</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n oefententamen</numerusform>
            <numerusform>%n oefententamens</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n opname</numerusform>
            <numerusform>%n opnames</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1% van 5 uur</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 u</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 u %2 min</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>%1% goed</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>Je prognose voor %1 is nu %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>Geen vragen in deze sessie, dus er is niets nagekeken.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Deze keer geen patroon in de verloren punten.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>Geen vragen in deze sessie.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Geen fouten. Mooi.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>flashcards</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Morgen</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Over %n dag</numerusform>
            <numerusform>Over %n dagen</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>%1-abonnement: %2% van het 5-uursvenster gebruikt</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 tokens, %2 uit cache</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>extra</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>geen tijdslimiet</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>van %1 gepland</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Begrippen</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 nieuw, %2 herhaald</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Score</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 van %2 punten</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>geen vragen</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>nagekeken op deze computer, geen tokens</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>beheerst</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 van %2 · nog %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Geen limiet</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Dringendst</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Zwakst</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Nog niet gezien</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Alles</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Focus %1 min, pauze %2 min</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>flashcards kosten geen tokens</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Het bestand kon niet worden geschreven</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n vak geëxporteerd</numerusform>
            <numerusform>%n vakken geëxporteerd</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Niet geschreven: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Hier exporteren</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Kies een map op deze computer.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Back-up %1 van %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>De opgeslagen antwoorden konden niet worden gewist: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Cache gewist</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>De gegevensmap bestaat nog niet: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>De dagelijkse herinnering kon niet worden bijgewerkt: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 min focus</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 min pauze</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Open een terminal om in te loggen</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Gekoppeld</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Ingelogd</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>Actief</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Sleutel opgeslagen</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Instellen nodig</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>via Claude Code-login</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>via Codex-login</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Gebruikt de limieten van je Google-account</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Snelle controle voor gesloten vragen</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Nog geen sleutel</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Sleutel eindigt op %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>reserve als het abonnement op is</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>gebruikt voor privémateriaal</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 uur</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Week</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>%1 deze maand</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>max. %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Limieten verschijnen na de eerste aanroep</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>abonnement</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>lokaal</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>API-sleutel</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>minste tokens</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>beste antwoorden</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>gebalanceerd</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>privémateriaal blijft lokaal</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>De AI-aanbieders konden niet worden opgeslagen: het instellingenbestand kan niet worden geschreven.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>De sleutel kon niet uit de sleutelbos worden verwijderd.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>De sleutel kon niet worden opgeslagen: geen sleutelbos reageerde. Start de sleutelbos van je desktop (zoals GNOME Keyring) en probeer het opnieuw.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>De aanbieder is verwijderd, maar de sleutel kon niet uit de sleutelbos worden gewist.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>Deze maand %1 uitgegeven. Abonnementen tellen niet mee.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>geen aanbieder gereed</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>cache</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Algemeen</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Studieprofielen</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>AI-aanbieders</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Gegevens</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Aanbieders</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Routering</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Kaart maken…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Kaart maken: deel %1 van %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Nieuw begrip</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>nieuw</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>vandaag</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>morgen</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>gisteren</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>over %n dag</numerusform>
            <numerusform>over %n dagen</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>herhalen %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · %3% beheerst</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Vergelijken met %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Document</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Het bestand kon niet worden opgeslagen</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Opslaan als Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Schrijf de datum als jaar-maand-dag, bijv. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Schrijf de tijd als uren:minuten, bijv. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>open vragen</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Vul het cijfer in als getal, bijv. 7,5. Het cijfer blijft zoals het was.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Lezen…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Nog niet in kaart</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>In kaart</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Wordt uitgelezen</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>gekoppeld aan %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagina&apos;s</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>weging %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Bestanden of mappen toevoegen</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Vakbestanden</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Alle bestanden</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Bestanden lezen op deze computer…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>De kopie van het bestand staat niet meer op deze computer.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Kon bestandsbeheer niet openen.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Jouw versie vervangt wat uit het bestand is gelezen. Breng het daarna opnieuw in kaart om de begrippen bij te werken.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Dit bestand kan niet worden geïmporteerd: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Vakbestand (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Deze link kan niet worden gelezen: geef een webadres op dat begint met http:// of https://.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Deze link kan niet worden gelezen: links met een gebruikersnaam of wachtwoord worden niet geopend.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Deze pagina heeft geen leesbare tekst.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Schrijven: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Echt cijfer</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Prognose was</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Over</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Prognose</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Beoordeeld</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Datum bevestigd</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Datum controleren</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>%1 verwijderen?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>streefcijfer %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Het vak kon niet worden geëxporteerd: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>Geen getal: het cijfer blijft zoals het was.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Planning voor vanavond</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Zelfde als het systeem</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>App-standaard</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>De taal kon niet worden opgeslagen: het instellingenbestand kan niet worden geschreven.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>Geen tekst gevonden in deze bestanden. Verbeter eerst de transcriptie.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>De formules in deze tekst konden niet worden weergegeven; de tekst staat er zoals hij geschreven is.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>API-kosten deze maand</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Tokens uit cache</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Genoteerd</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Volledige planning</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Niets gepland voor vandaag. Stel in de planning je minuten per dag van de week in, of klik op Nu leren voor een vrije sessie.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Nog geen tentamens. Voeg ze toe op de pagina van een vak.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Gekoppeld. De router kiest per taak.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Log in bij Claude Code of voeg een sleutel toe in Instellingen.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Instellingen openen</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Voeg je eerste vak toe</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Naam, tentamens en data. Je kunt per vak meerdere tentamens toevoegen.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Sleep je materiaal hierheen</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Slides, pdf&apos;s, foto&apos;s, opnames, oude tentamens. Gelezen op deze computer, één keer door de AI in kaart gebracht.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Leren</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Eerst zelf ophalen, daarna krijg je alleen uitleg over de gaten.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Komende tentamens</translation>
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
        <translation>Meer gegevens nodig</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>pauze na %1 min</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>%1 meer dan vorige week</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>%1 minder dan vorige week</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Net zoveel als vorige week</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Flashcards te herhalen</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Helemaal bij</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Deze week</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Reeks</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Beheersing: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Je tentamen %1 is vandaag.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Je tentamen %1 is morgen.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 dagen tot je tentamen %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Het is al laat.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Goedemorgen.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Goedemiddag.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Goedenavond.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Niets gepland voor vandaag.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 heeft de meeste aandacht nodig.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>schrijf op wat je nog weet</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>alleen wat je miste</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>leg het uit in je eigen woorden</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>vragen, per punt nagekeken</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>stap voor stap, daarna zelf een</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>op tijd, net als het echte tentamen</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>vraag wat je wilt</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>je fouten</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>pauze</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>nagekeken op %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>%1 gekoppeld</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>5-uursvenster</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>reset om %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>van</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Record: %n dag</numerusform>
            <numerusform>Record: %n dagen</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Vanavond staat er %n minuut gepland.</numerusform>
            <numerusform>Vanavond staan er %n minuten gepland.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Vandaag staat er %n minuut gepland.</numerusform>
            <numerusform>Vandaag staan er %n minuten gepland.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Je planning voor vandaag staat klaar.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n flashcard is aan de beurt.</numerusform>
            <numerusform>%n flashcards zijn aan de beurt.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 is over %n dag.</numerusform>
            <numerusform>%1 is over %n dagen.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>Tijd om te leren</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Gegevens van vandaag worden geladen</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Succes</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 dag</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 dagen</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 dagen</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 dagen</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Hoeveel dagen je tegelijk ziet</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Synchroniseren…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Synchroniseren met agenda</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Opnieuw plannen</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Afgelopen 12 weken</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Prognose vs. echt cijfer</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Nog geen echte cijfers</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Vul na het tentamen je cijfer in om te zien hoe dicht de prognose erbij zat.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Nog geen fouten vastgelegd</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>AI-gebruik per taak (60 dagen)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Nog geen AI-aanroepen</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minuten per dag van de week</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Tentamenweek</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Niets meer te plannen</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Vrije dag</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Planning bijgewerkt</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>Toegang tot de agenda is niet toegestaan.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 min door de week</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>je minuten per dag van de week</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 min in het weekend</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>je minuten in het weekend</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Gebaseerd op %1 en %2. Pas dit aan in Instellingen › Studieprofielen.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Tentamendag</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Dag ervoor</translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation>%1: %2 min</translation>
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
        <translation>Verlagen</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Verhogen</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Sessietijd %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Voorkant van de flashcard</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Achterkant van de flashcard</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>Type: %1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>Weging: %1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>Prioriteit: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Betaal per token met een sleutel van %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Betaal per token (er is een gratis versie) met een sleutel van %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Gereed · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>Lokale server draait niet op %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Plak een API-sleutel van %1</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>ophalen</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>leren</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>zelf uitleggen</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>uitgewerkte opgave</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>oefententamen</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>tutorchat</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>fouten herhalen</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>direct</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>vriendelijk</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>socratisch (vraagt terug)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>coach (daagt je uit)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>beknopt</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>standaard</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>diepgaand</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>eerst ophalen, dan uitleg</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>eerst uitleg</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>eerst voorbeelden</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>meteen opgaven</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 beheersing</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Oefenen: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Leren: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Flashcards herhalen</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Oefententamen: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Klaar: %n flashcard herhaald.</numerusform>
            <numerusform>Klaar: %n flashcards herhaald.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Je vak wordt ingericht</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>%1 wordt ingericht</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ik heb %n bestand uit de map ‘%1’ gelezen en een kaart gemaakt. Verbeter wat niet klopt. Je kunt alles later nog aanpassen.</numerusform>
            <numerusform>Ik heb %n bestanden uit de map ‘%1’ gelezen en een kaart gemaakt. Verbeter wat niet klopt. Je kunt alles later nog aanpassen.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ik heb %n bestand uit de map ‘%1’ gelezen. Nog geen kaart: koppel een AI en klik op Kaart opnieuw maken op de pagina van het vak.</numerusform>
            <numerusform>Ik heb %n bestanden uit de map ‘%1’ gelezen. Nog geen kaart: koppel een AI en klik op Kaart opnieuw maken op de pagina van het vak.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ik heb %n bestand gelezen en een kaart gemaakt. Verbeter wat niet klopt. Je kunt alles later nog aanpassen.</numerusform>
            <numerusform>Ik heb %n bestanden gelezen en een kaart gemaakt. Verbeter wat niet klopt. Je kunt alles later nog aanpassen.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ik heb %n bestand gelezen. Nog geen kaart: koppel een AI en klik op Kaart opnieuw maken op de pagina van het vak.</numerusform>
            <numerusform>Ik heb %n bestanden gelezen. Nog geen kaart: koppel een AI en klik op Kaart opnieuw maken op de pagina van het vak.</numerusform>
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
            <numerusform>%1, waarvan %n gekoppeld aan een antwoordmodel</numerusform>
            <numerusform>%1, waarvan %n gekoppeld aan antwoordmodellen</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n eigen aantekening</numerusform>
            <numerusform>%n eigen aantekeningen</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ander bestand</numerusform>
            <numerusform>%n andere bestanden</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n mislukt: %1</numerusform>
            <numerusform>%n mislukt, eerste: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door begripsfouten.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door feitelijke fouten.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door onvolledige antwoorden.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door rekenfouten.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door leesfouten.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door verkeerde termen.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door slordigheidsfouten.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>De meeste punten verloor je door een zwakke opbouw.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen die je begrip toetsen.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen over feiten.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen die een volledig antwoord vragen.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer rekenvragen.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen waarbij je goed moet lezen.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen over terminologie.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen waarbij je nauwkeurig moet werken.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>De volgende quizzen bevatten meer vragen waarbij de opbouw telt.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>%1 gekozen</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Back-up gestopt na %n vak.</numerusform>
            <numerusform>Back-up gestopt na %n vakken.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Niet geschreven: %1 en nog %2</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Kon bestandsbeheer niet openen op %1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Routering: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Kaart klaar: %n onderwerp, %1</numerusform>
            <numerusform>Kaart klaar: %n onderwerpen, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bestand toegevoegd</numerusform>
            <numerusform>%n bestanden toegevoegd</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>%1 in kaart gebracht</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 uit %n bestand</numerusform>
            <numerusform>%1 uit %n bestanden</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>%1 geëxporteerd</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n studieblok toegevoegd aan de agenda ‘Tolvi Study’</numerusform>
            <numerusform>%n studieblokken toegevoegd aan de agenda ‘Tolvi Study’</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 gepland voor %n vak.</numerusform>
            <numerusform>%1 gepland, verdeeld over %n vakken.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 gepland voor %n vak, tot %2 op %3.</numerusform>
            <numerusform>%1 gepland, verdeeld over %n vakken, tot %2 op %3.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Geen gekoppeld model is goed genoeg voor ‘%1’: daarvoor is een kwaliteit van %2 of meer nodig. Verhoog de kwaliteit van een model in Instellingen → AI-aanbieders, of voeg een sterker model toe.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>De server op %1 weigerde de opgeslagen sleutel</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>De server op %1 vraagt om een API-sleutel</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>De server op %1 antwoordde %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>De studiedatabase kon niet worden geopend: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study kon niet starten</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Sleutel verwijderd uit sleutelbos</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>geen model haalt kwaliteit %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>Wat je hier schreef is nog niet nagekeken. Druk nog eens op Ctrl+Right om het over te slaan.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>Geen quizvragen deze sessie; je herinnering is nagekeken.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Je antwoorden worden beoordeeld…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>wordt beoordeeld…</translation>
    </message>
</context>
</TS>
