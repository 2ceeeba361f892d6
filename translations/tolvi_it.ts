<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Nota rapida</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Una domanda per dopo, la data di un esame, qualcosa da cercare.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Chiudi</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Scrivi la tua nota…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Materia</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Salvata subito su questo computer. Niente IA.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salva</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Impostazioni</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Benvenuto</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Sessione di studio</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Termina sessione</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Studia ora</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Nuova materia</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Concetto</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Libreria</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Piano</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progressi</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Padronanza, previsioni confrontate con i voti reali, i tuoi errori e quanto è costata l&apos;IA.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Oggi</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Cerca materie, argomenti, concetti, materiali e documenti</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Ricerca…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>sposta</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>apri</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>chiudi</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Ricerche recenti</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Cancella</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Cerca</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Materie</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Nuova materia (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Ancora nessuna materia. Premi Ctrl+N per aggiungere la prima.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Nota rapida (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Impostazioni (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Mostra barra laterale (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Nascondi barra laterale (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>nessun token</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Più</translation>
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
        <translation>Tu</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Tutor</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Riprova</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Nascondi risposta</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Mostra risposta</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Spazio</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continua</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>dei punti chiave ricordati</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Non proprio</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Cosa ti è sfuggito</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Questi li avevi</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Suggerimento usato</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Chiedi una rivalutazione</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Perché merita più punti?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Chiedi</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Ricontrollo con un modello più potente…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Nessun concetto in questo blocco.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Prima crea la mappa dal tuo materiale.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Punti chiave</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Ricordati</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Non ancora ricordati</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Segnala un errore</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Spiegalo in un altro modo</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Scegli file…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Scegli una cartella…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Scegli…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Torna allo studio</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Sposta su</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Sposta giù</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>La tua risposta</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Suggerimento</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Risposta modello</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Valutazione…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Nessun problema. Ecco la risposta.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>L&apos;opzione corretta è segnata qui sopra.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Questa risposta non è ancora stata valutata.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Salvata. Viene valutata insieme alle prossime risposte, così non aspetti.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Viene valutata quando riprovi qui sotto.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Punti e commenti compaiono qui e nell&apos;elenco a destra.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Nascondi risposta modello</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Mostra risposta modello</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Non lo so</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Invia</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Valutazione criterio per criterio…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Consegna e valuta</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Alcune risposte non sono state valutate.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Valuto insieme le tue risposte aperte…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Inizia a scrivere…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Stop</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Parla</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Non ricordo niente</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Verifica</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Confronto con il tuo materiale…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Nessun errore da rivedere.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Ottimo. Le domande che sbagli compariranno qui più avanti.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Sto pensando…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Invia</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Chiudi la chat</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Scrivo un esercizio svolto…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Il tuo tentativo</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Risolvi qui l&apos;esercizio «Tocca a te»…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Controllo la tua risposta…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Controlla la risposta</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Collega un&apos;IA</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study usa un abbonamento che paghi già e sceglie il modello più economico che basta per ogni compito.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Ricontrolla</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>Chiavi API e modelli locali: Impostazioni → Provider IA</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mese precedente</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Mese successivo</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>Tipo</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>Peso</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>Voto minimo</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Scala</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Lingue</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>Puoi cambiarle entrambe in seguito e dare a ogni materia la sua lingua.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Lingua dell&apos;app</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Pulsanti e menu</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Lingua di studio</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>La lingua in cui l&apos;IA spiega e fa domande, salvo diversa indicazione della materia</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>Come impari meglio?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Non ci sono risposte sbagliate. Questo influenza ogni sessione; puoi cambiarlo quando vuoi nelle Impostazioni.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Quando inizi qualcosa di nuovo, cosa ti aiuta di più?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Cosa ti piace fare? Scegline alcune.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>Cosa ti aiuta a ricordare?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Indietro</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Salta per ora</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Come preferisci?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Quanto devono essere approfondite le spiegazioni?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Come devo parlarti?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Per quanto tempo riesci a concentrarti di fila?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Quanto deve essere severa la valutazione?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Tutto pronto. Dai una rapida occhiata.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Aggiungi un altro esame</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>Nessun esame trovato nel materiale. Aggiungine uno, così il piano conosce la data.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Argomenti e concetti</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Materiali</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Ci vorrà un minuto o due. I file vengono letti su questo computer; l&apos;IA legge ciascuno una sola volta.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Leggo i tuoi file su questo computer</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Cerco il corso e il tuo esame</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Creo la mappa: argomenti, concetti, flashcard</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Pianifico le tue giornate</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Salta e termina senza IA</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>La tua prima materia</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Trascina qui tutto quello che hai: slide, esercizi, vecchi esami con le soluzioni, la guida del corso, appunti. Vanno bene anche intere cartelle. Troverò io il corso, il tuo esame e cosa c&apos;è da sapere.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Nome della materia (facoltativo, posso trovarlo io)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>So la data dell&apos;esame</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Trascina qui file o cartelle, oppure clicca per sceglierli</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, testo, foto degli appunti, registrazioni</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Oppure incolla del testo</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Info sul corso, regole d&apos;esame, il testo delle slide, appunti…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Scegli i file del corso</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Studia meno, ricorda di più.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Qualche domanda su come impari, poi trascina tutto quello che hai per una materia: slide, esercizi, vecchi esami, appunti. Tolvi Study imposta la materia e il tuo primo esame, e pianifica le tue giornate fino ad allora.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Prima ricordi, poi ti viene spiegato solo ciò che ti è sfuggito</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Cartelle intere in un colpo, ordinate per tipo e nell&apos;ordine del corso</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Usa il tuo abbonamento Claude o ChatGPT, con meno token possibile</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Tutto resta su questo computer</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Questo tipo di blocco non può ancora essere mostrato in questa versione. Saltalo per continuare la sessione.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Salta questo blocco</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>In pausa</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Riprendi</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>I limiti di utilizzo del tuo abbonamento, come indicati nell&apos;ultima chiamata all&apos;IA</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Giro completato</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Continua con i prossimi concetti più urgenti, oppure fermati qui e guarda il tuo resoconto.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Continua</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Sessione completata</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Errori per tipo</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Cosa torna e quando</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Non hai ancora studiato niente.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Continua, 15 min</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Torna a Oggi</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profilo</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Durata</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Nessun limite: continua a giri e fermati quando vuoi</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Obiettivo</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Facoltativo, mostrato durante la sessione</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>es. Sapere il capitolo 4 alla perfezione</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Prima aggiungi una materia.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Ambito</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Bassa = inizio più facile, blocchi di concentrazione più brevi</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Mix di modalità</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Lascia vuoto per usare le preferite del tuo profilo</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Inizia</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Aggiungi un provider</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Aggiunto</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacy</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Tutto resta su questo computer. Non esiste un server Tolvi: solo il testo necessario per un compito va all&apos;IA che hai scelto, quando lo avvii.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Leggi il materiale solo con modelli locali</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama o LM Studio. Più lento, del tutto privato.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>I tuoi dati</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Backup di tutto</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Un file per materia, con appunti e voti</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Esporta…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Risposte salvate</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Le spiegazioni vengono riutilizzate invece di essere richieste di nuovo</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Cartella dati</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Lingua</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Usata quando una materia non ha una lingua propria</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Schermate di studio nella lingua del corso</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Aspetto</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistema</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Chiaro</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Scuro</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Dimensione del testo</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Più piccolo</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Predefinito</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Più grande</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Promemoria</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Promemoria giornaliero</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Ora del promemoria</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Aggiungi i blocchi di studio al Calendario</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Come impari</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Inizia con</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Immagini e grafici</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Qualche token in più per spiegazione</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Mai</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Quando serve</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Sempre</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Metodi preferiti</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Spiegazioni</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Dettaglio</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Breve</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normale</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Approfondito</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Tono</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Aggiungi</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Esempi</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogie</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Mnemotecniche</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Verifica delle risposte</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Valutazione</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Indulgente</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Equa</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Come il vero esaminatore</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Suggerimenti</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Nessun suggerimento</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Quando li chiedo</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Dopo un tentativo sbagliato</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Aperto</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Chiuso</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Concentrazione e pausa</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Ripasso</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Più alto: le flashcard tornano prima e dimentichi meno, ma con più ripassi</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Nuove flashcard al giorno</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Risposte a voce</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Quanto è tollerante la valutazione con intercalari e termini capiti male</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Usa questo</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>In uso</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Installa</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Gratis</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>Usa %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>ID modello</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualità</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>In $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Out $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 legge immagini</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Rimuovi modello</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Usa questo provider</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>Percorso CLI (facoltativo)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>URL di base</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>Chiave API (salvata nel portachiavi)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Salva chiave</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modelli: la qualità è una stima iniziale (1–10); il router la corregge in base ai tuoi risultati. I prezzi sono in USD per milione di token.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Aggiungi modello</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Rimuovi provider</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi sceglie il modello più economico che basta per ogni compito. Prima gli abbonamenti, poi le chiavi API.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Aggiungi provider</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Verifica…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Come vengono scelti i modelli</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Meno token o risposte migliori</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Meno token</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Risposte migliori</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Usa prima i miei abbonamenti</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Limite mensile per le chiavi API</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Quale modello fa cosa</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Al momento ogni compito andrebbe a:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Chiamate IA recenti</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Ancora nessuna chiamata</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Chiudi impostazioni</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Elimina flashcard</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Mappa concettuale</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Ricrea mappa</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Trasforma i file nuovi e modificati in argomenti, concetti e flashcard</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Aggiungi concetto</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Nuovo argomento</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Argomento</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Padronanza</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Priorità</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Ancora nessuna mappa. Aggiungi materiale, poi premi Ricrea mappa.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Rinomina argomento</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Spiega</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Confronta con…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Esercizio svolto</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Interrogami</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Punti chiave: ciò che ogni prompt considera vero</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Punto chiave</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Rimuovi</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Aggiungi un punto chiave</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Segnala informazioni errate</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>La tua correzione viene inviata con ogni prompt su questo concetto, e il modello che ha sbagliato riceve meno fiducia.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>Cosa è sbagliato, e cosa è giusto?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Segnala</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Appunti</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>I tuoi appunti</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Flashcard</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Documenti generati</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Crea</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Prima crea la mappa concettuale: i documenti vengono generati da quella.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Creati finora</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Ancora niente</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Generato dalla tua mappa concettuale, non dai file completi, quindi costa poco.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Elimina</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copia</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Salva con nome…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Fatto</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Trascina file o una cartella per aggiungerli</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Vanno bene anche cartelle dentro cartelle: tutto viene ordinato per tipo e nell&apos;ordine del corso. Letto su questo computer; non viene inviato nulla finché non crei la mappa.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Esame</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Ora</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minuti</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Peso sul voto finale</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Regola per superarlo</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>es. ≥ 5.5, oppure ogni parte ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Materiale consentito</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Calcolatrice, formulario, libro aperto …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Recupero</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Argomenti</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Nessuno selezionato = tutta la materia</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Il tuo voto reale</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Dopo l&apos;esame: confrontalo con la previsione</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>es. 7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Elimina esame</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Riassunti, schemi, liste di studio, mappe mentali e altro, per tutte le materie.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Ancora niente di generato</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Apri una materia → Generati.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Correggi trascrizione</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Ripristina originale</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Scollega</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Correggi trascrizione…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Rimappa</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Crea la mappa da questo file</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Collega a…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Mostra originale</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Non riuscito</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Incolla testo o link</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Nome, es. Statistica 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Primo esame il</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Importa materia condivisa…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importazione…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Crea</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Aggiungi testo o una pagina web</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Titolo</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (facoltativo)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Oppure incolla qui il testo</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Leggo la pagina…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Anteprima</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Modifica</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Studia questo</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Esporta per i compagni…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Impostazioni materia</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Altre azioni</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Aggiungi esame</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Backup completo…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Ripristina</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivia</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Elimina materia…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>I suoi esami, la mappa, le flashcard e il materiale verranno eliminati. L&apos;operazione non si può annullare.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Elimina materia</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Codice del corso</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Periodo</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>es. 2° anno, 1° semestre</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Lingua del materiale e delle risposte dell&apos;IA. Vuoto = lingua predefinita dell&apos;app.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Scala dei voti</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>sufficienza</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Voto minimo</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Voto obiettivo</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Colore</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Condividi con i compagni</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Mappa, flashcard, esami e materiale generato. Le tue risposte, gli appunti e i voti restano qui.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Rinomina…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Studia questo argomento</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Elimina argomento</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Riavvia per applicare</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Cerca (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Riconosci tipo di file</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Crea mappa concettuale</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Crea flashcard</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Confronta</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Richiamo: colma le lacune</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Verifica spiegazione</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Scrivi quiz</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Valuta risposta</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Rivalutazione</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Simulazione d&apos;esame</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Chat col tutor</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Genera materiale</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Resoconto sessione</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Leggi immagine</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Imposta materia</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Usa l&apos;app Claude Code su questo computer e il tuo abbonamento Pro o Max. Installala, esegui `claude` una volta e accedi.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Usa Codex CLI e il tuo abbonamento ChatGPT. Installa con `npm i -g @openai/codex`, poi esegui `codex login`.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Usa Gemini CLI e il tuo account Google. Installa con `npm i -g @google/gemini-cli`, esegui `gemini` una volta e accedi.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek o un server locale Ollama / LM Studio.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Decisioni sì/no e a scelta multipla molto rapide. Non sa scrivere testo, quindi Tolvi Study lo usa solo per verificare all&apos;istante risposte brevi e completamenti; tutto il resto va agli altri provider. Chiave da </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 non è installato su questo computer.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 non ha effettuato l&apos;accesso.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>Il provider ha risposto %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>Impossibile leggere la risposta dell&apos;IA: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>era vuota.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Nessun provider IA collegato. Apri Impostazioni → Provider IA.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>Hai raggiunto il limite di spesa IA di questo mese. Alzalo nelle Impostazioni, oppure usa un abbonamento o un modello locale.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Annullato.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 ha terminato senza una risposta.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code non è installato. Esegui: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Installato, accesso non effettuato. Esegui `claude` in un terminale e accedi.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code è terminato con %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Errore di Claude Code</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI non è installato. Esegui: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Pronto</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Installato, accesso non effettuato. Esegui `codex login`.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI non è installato. Esegui: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Installato, accesso non effettuato. Esegui `gemini` una volta e accedi.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>Il server locale è attivo</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Chiave salvata nel portachiavi</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Incolla una chiave API</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>Il modello ha rifiutato questa richiesta.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Un provider IA che non si trova su questo computer viene contattato solo via https, così la chiave e il testo del tuo corso non viaggiano in chiaro. Cambia l&apos;indirizzo in modo che inizi con https://.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Risposta corretta</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Chiave salvata · usata per verifiche rapide delle risposte</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru risponde solo a domande sì/no e a scelta; non sa scrivere testo.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Nessun programma terminale trovato. Installane uno (per esempio xterm), oppure esegui tu questo comando in un terminale: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>Impossibile avviare il terminale: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Elaborazione…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>Impossibile salvare l&apos;archivio di studio.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Nessuna materia</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>Impossibile salvare la nota: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>esame oggi</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>esame tra %n giorno</numerusform>
            <numerusform>esame tra %n giorni</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Funziona su questo computer, quindi non costa token IA.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Un nome o titolo in questo file materia superava i %1 caratteri ed è stato accorciato.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 nomi o titoli in questo file materia superavano i %2 caratteri e sono stati accorciati.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Un punto chiave in questo file materia superava i %1 caratteri ed è stato accorciato.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 punti chiave in questo file materia superavano i %2 caratteri e sono stati accorciati.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Un testo lungo in questo file materia (un riassunto, delle note, una flashcard o un documento) è stato accorciato.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>%1 testi lunghi in questo file materia (riassunti, note, flashcard o documenti) sono stati accorciati.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Nessun microfono trovato.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>Impossibile avviare il microfono.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>Il riconoscimento vocale non è disponibile per questa lingua.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Impossibile leggere questo file.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Impossibile copiare il file nella cartella del materiale: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Lettura %1 di %2: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Impossibile aprire il documento perché non è nel formato corretto.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>Questo è un documento Word in un formato vecchio che non può essere letto qui. Salvalo come .docx e aggiungilo di nuovo.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Impossibile aprire il file: </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n pagina scansionata</numerusform>
            <numerusform>%n pagine scansionate</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>Il riconoscimento del testo si è fermato al limite di %1 per documento</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>la pagina %1 non è stata letta</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 pagine non sono state lette: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Impossibile aprire questo PDF. Potrebbe essere danneggiato o protetto da password.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>Impossibile leggere l&apos;immagine: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>Impossibile leggere l&apos;immagine per il riconoscimento del testo.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>Il riconoscimento del testo non è disponibile: non sono installate lingue di riconoscimento.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>Il riconoscimento del testo non è riuscito su questa immagine.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>Impossibile leggere la registrazione.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>La registrazione non contiene audio leggibile.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>Il riconoscimento vocale non è disponibile. Nessun modello vocale trovato.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Impossibile leggere questa pagina: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Si possono leggere solo indirizzi web che iniziano con http:// o https://.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>La pagina è troppo grande da leggere (più di 20 MB).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>Impossibile caricare la pagina: il server ha risposto con lo stato %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>Impossibile caricare la pagina: ci ha messo troppo a rispondere.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>Impossibile caricare la pagina: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>Il file, una volta estratto, contiene più dati di quanti se ne possano leggere in sicurezza.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>Il file è danneggiato e non è stato possibile leggerlo.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>Il file contiene troppe parti per essere letto in sicurezza.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Scelta multipla</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Risposta multipla</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Vero / falso</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Completamento</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Risposta breve</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Domanda aperta</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Abbinamento</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Metti in ordine</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Calcolo</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Trova l&apos;errore</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Caso di studio</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Richiamo</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Spiegazione</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Rispiega</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Flashcard</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Rivedi gli errori</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Slide</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Appunti delle lezioni</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Libro di testo</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Riassunto</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Soluzioni</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Compito</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Appunti personali</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Foto / scansione</translation>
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
        <translation>Pagina web</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Guida del corso</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Altro</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Diretto</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Amichevole</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Socratico (ti fa domande)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (ti sprona)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Breve</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Approfondito</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Prima ricordare, poi spiegare</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Prima la spiegazione</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Prima gli esempi</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Dritto agli esercizi</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Schema riassuntivo</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Lista di studio</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Mappa mentale</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Glossario</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Formulario</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Linea del tempo</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Tabella comparativa</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Esame scritto</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Esame orale</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Prova pratica</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Saggio</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Prova a casa</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Presentazione</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Salta</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Bassa</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Essenziale</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Concetto frainteso</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Fatto sbagliato</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Incompleta</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Errore di calcolo</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Domanda letta male</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Termine sbagliato</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Distrazione</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Struttura debole</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>esame scritto</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>esame a scelta multipla</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>esame orale</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>prova pratica</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>saggio</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>prova a casa</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>presentazione</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>compito</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Fatti</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lettura</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminologia</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Distrazione</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Struttura</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>Impossibile aprire il database di studio perché non si può scrivere nella sua cartella: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>Impossibile aprire il database di studio perché è di sola lettura: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>Impossibile aprire il database di studio perché %1 è una cartella, non un file.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>Impossibile aprire il database di studio perché %1 è un collegamento a %2, che non esiste.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>Il disco è pieno. Libera un po&apos; di spazio su questo computer e riprova.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Un&apos;altra copia di Tolvi Study sta usando il database di studio. Chiudila e riprova.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Un altro programma sta usando il database di studio. Chiudilo e riprova.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>menziona “%1”</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1k caratteri</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n argomento</numerusform>
            <numerusform>%n argomenti</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n concetto</numerusform>
            <numerusform>%n concetti</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n blocco in più</numerusform>
            <numerusform>%n blocchi in più</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Tutte le materie</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n flashcard</numerusform>
            <numerusform>%n flashcard</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>creato il %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>Impossibile salvare i dati di studio: qualcosa che hai modificato è stato eliminato da un altro programma nello stesso momento.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>Impossibile salvare i dati di studio: un altro programma ha modificato la stessa cosa nello stesso momento.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Studio regolare</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Esame domani</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Per studiare nel corso delle settimane: spiegazioni complete, e le flashcard tornano poco prima che tu le dimentichi.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Per la sera prima di un esame: esercizi brevi in stile esame su ciò che conta di più, meno spiegazioni.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Ancora nessun concetto in questo blocco. Prima crea la mappa dal tuo materiale.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>Ripeti</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Difficile</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bene</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Facile</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>%1 rimaste · %2 fatte</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Nessuna flashcard da ripassare qui.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Le flashcard vengono programmate su questo computer e non costano token.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Rivalutata: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Hai ricordato %1 punti chiave su %2. Qui trovi gli altri %3.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Spiegato secondo il tuo profilo: %1, dettaglio %2, tono %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Ultimo blocco</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Prossimo:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 da ripassare</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Concetto successivo</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Sto spiegando </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Interrotto prima che la spiegazione fosse scritta.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>La pausa è finita.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Alzati, bevi dell&apos;acqua, guarda qualcosa di lontano. Niente telefono.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 punto</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 punti</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Vero</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Falso</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Rispondi, con i passaggi se vuoi</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Scrivi la risposta come faresti all&apos;esame…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Qual è l&apos;errore, e come dovrebbe essere?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Domanda successiva</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 è solido per ora.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 torna domani, così si fissa.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Saltata</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Scrivo una simulazione nel formato del tuo esame…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Scrivo le domande…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 su %n domanda valutata</numerusform>
            <numerusform>%1 su %n domande valutate</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Risposta data</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Questo esame</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Questo quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Tutto viene valutato insieme quando consegni.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Le risposte vengono valutate poche alla volta in background, così non aspetti mai.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Tempo rimasto %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Spiegalo con parole tue, come a un compagno che ha perso la lezione.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Scrivi o di&apos; tutto quello che ricordi. Non cercare niente. Riceverai spiegazioni solo su ciò che manca.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Hai già sbagliato questa domanda %1×. Riprova.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Chiedi qualsiasi cosa su %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>questo argomento</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Nessun concetto in questo blocco.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Interrotto prima che l&apos;esercizio fosse scritto.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Impossibile verificare al momento.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Accedi</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Scritto, domande aperte</translation>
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
        <translation>Iniziamo</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Continua senza IA</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Imposta</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Inizia a studiare</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 di %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Prima sessione: %1 min, partendo da ciò che sai già</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>Impossibile salvare l&apos;elenco dei provider.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>parte</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Impossibile salvare le modifiche: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>errore sconosciuto</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Testo incollato</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Esame</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Mettermi alla prova, poi colmare le lacune</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Il modo migliore per ricordare, un po&apos; più difficile all&apos;inizio</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Prima una spiegazione chiara</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Poi esercitarmi</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Vederlo svolto, poi la teoria</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Dritto agli esercizi</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Imparare facendo, spiegazioni quando mi blocco</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Scrivere ciò che so</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Spiegarlo ad alta voce</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Esercizi svolti</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Vecchi esami</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Fare domande</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Leggere spiegazioni</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Dritto al punto</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Incoraggiante</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Fammi ragionare</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Fa domande prima di spiegare</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Spronami</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Severo, ti tiene in carreggiata</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 min + 5 di pausa</translation>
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
        <translation>Esami</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Trovato in %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n file di slide</numerusform>
            <numerusform>%n file di slide</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n simulazione d&apos;esame</numerusform>
            <numerusform>%n simulazioni d&apos;esame</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n registrazione</numerusform>
            <numerusform>%n registrazioni</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1% di 5 h</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 h</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>%1% giuste</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>La tua previsione per %1 ora è %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>Nessuna domanda in questa sessione, quindi niente da valutare.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Questa volta nessuno schema nei punti persi.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>Nessuna domanda in questa sessione.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Nessun errore. Ottimo.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>flashcard</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Domani</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tra %n giorno</numerusform>
            <numerusform>Tra %n giorni</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>Abbonamento %1: usato il %2% della finestra di 5 ore</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 token, %2 in cache</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>extra</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>nessun limite di tempo</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>su %1 previsti</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Concetti</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 nuovi, %2 ripassati</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Punteggio</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 punti su %2</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>nessuna domanda</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>valutato su questo computer, niente token</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>consolidato</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 di %2 · %3 rimasti</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Nessun limite</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Più urgenti</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Più deboli</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Non ancora visti</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Tutto</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Concentrazione %1 min, pausa %2 min</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>le flashcard non consumano token</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Esportata %n materia</numerusform>
            <numerusform>Esportate %n materie</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Non scritto: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Esporta qui</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Scegli una cartella su questo computer.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Backup %1 di %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>Impossibile cancellare le risposte salvate: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Cache svuotata</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>La cartella dati non esiste ancora: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>Impossibile aggiornare il promemoria giornaliero: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 min di concentrazione</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 min di pausa</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Apri un terminale per accedere</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Collegato</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Accesso effettuato</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>Attivo</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Chiave salvata</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Da configurare</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Non installato</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>tramite accesso a Claude Code</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>tramite accesso a Codex</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Usa i limiti del tuo account Google</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Verifica rapida per domande chiuse</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Ancora nessuna chiave</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Chiave che termina con %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>riserva quando l&apos;abbonamento è esaurito</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>usato per il materiale privato</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 h</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Settimana</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>%1 questo mese</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>limite %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>I limiti compaiono dopo la prima chiamata</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>abbonamento</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>locale</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>Chiave API</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>meno token</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>risposte migliori</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>bilanciato</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>il materiale privato resta in locale</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>Impossibile salvare i provider IA: il file delle impostazioni non è scrivibile.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>Impossibile rimuovere la chiave dal portachiavi.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>Impossibile salvare la chiave: nessun portachiavi ha risposto. Avvia il portachiavi del tuo desktop (per esempio GNOME Keyring) e riprova.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>Il provider è stato rimosso, ma non è stato possibile eliminare la sua chiave dal portachiavi.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>Spesi %1 questo mese. Gli abbonamenti non contano.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>nessun provider pronto</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>cache</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Generali</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Profili di studio</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>Provider IA</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Dati</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Provider</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Instradamento</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Creo la mappa…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Creo la mappa: parte %1 di %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Nuovo concetto</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>nuovo</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>oggi</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>domani</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>ieri</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>tra %n giorno</numerusform>
            <numerusform>tra %n giorni</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>ripasso %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · padronanza %3%</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Confronto con %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Documento</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Salva come Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Scrivi la data come anno-mese-giorno, es. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Scrivi l&apos;ora come ore:minuti, es. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>domande aperte</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Inserisci il voto come numero, es. 7.5. Il voto resta invariato.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Lettura…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Non ancora mappato</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Mappato</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Estrazione</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>collegato a %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>peso %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Aggiungi file o cartelle</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>File del corso</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Tutti i file</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Leggo i file su questo computer…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>La copia del file non è più su questo computer.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Impossibile aprire il file manager.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. La tua versione sostituisce ciò che è stato letto dal file. Poi rimappalo per aggiornare i concetti.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Questo file non può essere importato: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>File materia (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Impossibile leggere questo link: scrivi un indirizzo web che inizi con http:// o https://.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Impossibile leggere questo link: i link con nome utente o password non vengono aperti.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Questa pagina non contiene testo leggibile.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Scrivo: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Voto reale</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Previsto</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Tra</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Previsione</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Valutato</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Data confermata</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Controlla la data</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>Eliminare %1?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>voto obiettivo %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Impossibile esportare la materia: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>Non è un numero: il voto resta invariato.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Il piano di stasera</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Come il sistema</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>Predefinita dell&apos;app</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>Impossibile salvare la lingua: il file delle impostazioni non è scrivibile.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>Nessun testo trovato in questi file. Prima correggi la trascrizione.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>Impossibile disegnare le formule di questo testo; viene mostrato così com&apos;è scritto.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>Spesa API di questo mese</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Token in cache</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Annotato</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Piano completo</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Niente in programma oggi. Imposta i minuti per ogni giorno della settimana nel piano, oppure premi Studia ora per una sessione libera.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Ancora nessun esame. Aggiungili nella pagina di una materia.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Collegato. Il router sceglie in base all&apos;attività.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Accedi a Claude Code o aggiungi una chiave nelle Impostazioni.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Apri impostazioni</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Aggiungi la tua prima materia</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Nome, esami e date. Puoi aggiungere più esami per materia.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Trascina qui il tuo materiale</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Slide, PDF, foto, registrazioni, vecchi esami. Letti su questo computer, mappati una volta dall&apos;IA.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Studio</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Prima ricordi, poi ti vengono spiegate solo le lacune.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Prossimi esami</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Voto reale: %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Previsione: %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Servono più dati</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>pausa dopo %1 min</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>%1 in più della settimana scorsa</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>%1 in meno della settimana scorsa</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Come la settimana scorsa</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Flashcard da ripassare</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Tutto in pari</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Questa settimana</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Serie</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Padronanza: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Il tuo esame di %1 è oggi.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Il tuo esame di %1 è domani.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 giorni all&apos;esame di %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>È tardi.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Buongiorno.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Buon pomeriggio.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Buonasera.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Niente in programma oggi.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>Su %1 devi lavorare di più.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>scrivi ciò che ricordi</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>solo le parti che ti sono sfuggite</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>spiegalo con parole tue</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>domande, valutate punto per punto</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>passo passo, poi uno da solo</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>a tempo, come l&apos;esame vero</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>chiedi quello che vuoi</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>i tuoi errori</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>pausa</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>valutato il %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Non collegato</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>Collegato: %1</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>Finestra di 5 ore</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>reset: %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>su</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Record: %n giorno</numerusform>
            <numerusform>Record: %n giorni</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Stasera ti aspetta %n minuto.</numerusform>
            <numerusform>Stasera ti aspettano %n minuti.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Oggi ti aspetta %n minuto.</numerusform>
            <numerusform>Oggi ti aspettano %n minuti.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Il tuo piano di oggi è pronto.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hai %n flashcard da ripassare.</numerusform>
            <numerusform>Hai %n flashcard da ripassare.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 è tra %n giorno.</numerusform>
            <numerusform>%1 è tra %n giorni.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>È ora di studiare</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Caricamento dei dati di oggi</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>In bocca al lupo</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 giorno</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 giorni</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 giorni</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 giorni</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Quanti giorni mostrare insieme</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Sincronizza con Calendario</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Ripianifica</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Ultime 12 settimane</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Previsione vs voto reale</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Ancora nessun voto reale</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Dopo l&apos;esame, inserisci il tuo voto per vedere quanto era vicina la previsione.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Ancora nessun errore registrato</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>Utilizzo dell&apos;IA per attività (60 giorni)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Ancora nessuna chiamata all&apos;IA</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minuti per giorno della settimana</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Settimana d&apos;esame</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Niente altro da pianificare</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Giorno libero</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Piano aggiornato</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>L&apos;accesso al Calendario non è stato consentito.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 min nei giorni feriali</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>i tuoi minuti per giorno della settimana</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 min nel weekend</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>i tuoi minuti del weekend</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Basato su %1 e %2. Puoi cambiarlo in Impostazioni › Profili di studio.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Giorno dell&apos;esame</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Il giorno prima</translation>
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
        <translation>reale %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>Diminuisci</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Aumenta</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Tempo di sessione %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Fronte della flashcard</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Retro della flashcard</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>Tipo: %1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>Peso: %1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>Priorità: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Paghi a token con una chiave da %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Paghi a token (c&apos;è un piano gratuito) con una chiave da %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Pronto · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>Il server locale non è attivo su %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Incolla una chiave API da %1</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>richiamo</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>spiegazione</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>rispiega</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>esercizio svolto</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>simulazione d&apos;esame</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>chat col tutor</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>rivedi gli errori</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>diretto</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>amichevole</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>socratico (ti fa domande)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>coach (ti sprona)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>essenziale</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>standard</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>approfondito</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>prima ricordare, poi spiegare</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>prima la spiegazione</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>prima gli esempi</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>dritto agli esercizi</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 di padronanza</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Esercizi: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Studio: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Ripasso flashcard</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Simulazione d&apos;esame: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Fatto: %n flashcard ripassata.</numerusform>
            <numerusform>Fatto: %n flashcard ripassate.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Preparo la tua materia</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>Preparo %1</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ho letto %n file dalla cartella “%1” e ho creato una mappa. Correggi ciò che non ti convince. Puoi cambiare tutto in seguito.</numerusform>
            <numerusform>Ho letto %n file dalla cartella “%1” e ho creato una mappa. Correggi ciò che non ti convince. Puoi cambiare tutto in seguito.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ho letto %n file dalla cartella “%1”. Ancora nessuna mappa: collega un&apos;IA e premi Ricrea mappa nella pagina della materia.</numerusform>
            <numerusform>Ho letto %n file dalla cartella “%1”. Ancora nessuna mappa: collega un&apos;IA e premi Ricrea mappa nella pagina della materia.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ho letto %n file e ho creato una mappa. Correggi ciò che non ti convince. Puoi cambiare tutto in seguito.</numerusform>
            <numerusform>Ho letto %n file e ho creato una mappa. Correggi ciò che non ti convince. Puoi cambiare tutto in seguito.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Ho letto %n file. Ancora nessuna mappa: collega un&apos;IA e premi Ricrea mappa nella pagina della materia.</numerusform>
            <numerusform>Ho letto %n file. Ancora nessuna mappa: collega un&apos;IA e premi Ricrea mappa nella pagina della materia.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n flashcard</numerusform>
            <numerusform>%n flashcard</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, %n collegata alle soluzioni</numerusform>
            <numerusform>%1, %n collegate alle soluzioni</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n appunto personale</numerusform>
            <numerusform>%n appunti personali</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n altro file</numerusform>
            <numerusform>%n altri file</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n file non riuscito: %1</numerusform>
            <numerusform>%n file non riusciti, il primo: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per errori concettuali.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per errori sui fatti.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per risposte incomplete.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per errori di calcolo.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per errori di lettura della domanda.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per errori di terminologia.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per distrazione.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>Hai perso la maggior parte dei punti per errori di struttura.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande sui concetti.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande sui fatti.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande che richiedono risposte complete.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande di calcolo.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande che richiedono una lettura attenta.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande di terminologia.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande per allenare l&apos;attenzione.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>I prossimi quiz avranno più domande sulla struttura delle risposte.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>Scelti: %1</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Backup interrotto dopo %n materia.</numerusform>
            <numerusform>Backup interrotto dopo %n materie.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Non scritto: %1 e altri %2</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Impossibile aprire il file manager su %1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Instradamento: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mappa pronta: %n argomento, %1</numerusform>
            <numerusform>Mappa pronta: %n argomenti, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aggiunto %n file</numerusform>
            <numerusform>Aggiunti %n file</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>Mappato: %1</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 da %n file</numerusform>
            <numerusform>%1 da %n file</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>Materia esportata: %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Aggiunto %n blocco al calendario «Tolvi Study»</numerusform>
            <numerusform>Aggiunti %n blocchi al calendario «Tolvi Study»</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 in programma per %n materia.</numerusform>
            <numerusform>%1 in programma su %n materie.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 in programma per %n materia fino a «%2» di %3.</numerusform>
            <numerusform>%1 in programma su %n materie fino a «%2» di %3.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Nessun modello collegato è abbastanza buono per «%1»: serve una qualità di %2 o più. Alza la qualità di un modello in Impostazioni → Provider IA, oppure aggiungi un modello più potente.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>Il server su %1 ha rifiutato la chiave salvata</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>Il server su %1 richiede una chiave API</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>Il server su %1 ha risposto %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>Impossibile aprire il database di studio: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study non è riuscito ad avviarsi</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Chiave rimossa dal portachiavi</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>nessun modello raggiunge la qualità %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>Quello che hai scritto qui non è ancora stato verificato. Premi di nuovo Ctrl+Right per saltarlo.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>Nessuna domanda di quiz in questa sessione; il tuo richiamo è stato verificato.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Valutazione delle tue risposte…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>in valutazione…</translation>
    </message>
</context>
</TS>
