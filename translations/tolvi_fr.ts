<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Note rapide</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Une question pour plus tard, une date d&apos;examen, un truc à vérifier.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fermer</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Écris ta note…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Matière</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Enregistré sur cet ordinateur tout de suite. Sans IA.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Paramètres</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Bienvenue</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Séance de révision</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Terminer la séance</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Réviser maintenant</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Nouvelle matière</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Concept</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Bibliothèque</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Planning</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progrès</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Maîtrise, prévisions comparées aux vraies notes, tes erreurs et le coût de l&apos;IA.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Rechercher matières, thèmes, concepts, supports et documents</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Recherche…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>naviguer</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>ouvrir</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>fermer</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Recherches récentes</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Effacer</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Rechercher</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Matières</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Nouvelle matière (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Aucune matière pour l&apos;instant. Appuie sur Ctrl+N pour ajouter la première.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Note rapide (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Paramètres (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Afficher la barre latérale (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Masquer la barre latérale (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>sans tokens</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Plus</translation>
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
        <translation>Toi</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Tuteur</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Réessayer</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Masquer la réponse</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Voir la réponse</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Espace</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuer</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>des points clés retrouvés</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Pas tout à fait</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Ce qui t&apos;a échappé</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Ce que tu avais</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Indice utilisé</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Demander une nouvelle correction</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Pourquoi ça mérite plus de points&#xa0;?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Demander</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Nouvel examen avec un modèle plus puissant…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Aucun concept dans ce bloc.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Construis d&apos;abord la carte à partir de tes supports.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Points clés</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Retrouvé</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Pas encore retrouvé</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Signaler une erreur</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Expliquer autrement</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Choisir des fichiers…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Choisir…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Je reprends</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Monter</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Descendre</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Ta réponse</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Indice</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Réponse modèle</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Correction…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Pas de souci. Voici la réponse.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>La bonne option est marquée ci-dessus.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Cette réponse n&apos;est pas encore corrigée.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Enregistrée. Elle sera corrigée avec les prochaines réponses, tu n&apos;as pas à attendre.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Elle sera corrigée quand tu réessaieras ci-dessous.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Les points et le retour s&apos;affichent ici et dans la liste à droite.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Masquer la réponse modèle</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Voir la réponse modèle</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Je ne sais pas</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Valider</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Correction point par point…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Rendre et corriger</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Certaines réponses n&apos;ont pas pu être corrigées.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Correction de tes réponses ouvertes…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Commence à écrire…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Arrêter</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Parler</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Je ne me souviens de rien</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Vérifier</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Comparaison avec tes supports…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Aucune erreur à revoir.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Bien joué. Les questions que tu rates apparaîtront ici plus tard.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Réflexion…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Envoyer</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Terminer le chat</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Rédaction d&apos;un exercice corrigé…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Ta tentative</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Résous ici l&apos;exercice «&#xa0;À toi&#xa0;»…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Vérification de ta réponse…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Vérifier ma réponse</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Connecter une IA</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study utilise un abonnement que tu paies déjà et choisit le modèle le moins cher qui suffit pour chaque tâche.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Revérifier</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>Clés API et modèles locaux&#xa0;: Paramètres → Fournisseurs d&apos;IA</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mois précédent</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Mois suivant</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nom</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Date</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>Type</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>Poids</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>Seuil de réussite</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Barème</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Langues</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>Tu pourras changer les deux plus tard et donner à chaque matière sa propre langue.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Langue de l&apos;appli</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Boutons et menus</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Langue d&apos;étude</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>La langue dans laquelle l&apos;IA explique et pose ses questions, sauf si une matière en définit une autre</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>Comment apprends-tu le mieux&#xa0;?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Il n&apos;y a pas de mauvaise réponse. Ça influence chaque séance&#xa0;; tu peux le changer à tout moment dans les Paramètres.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Quand tu commences un nouveau sujet, qu&apos;est-ce qui t&apos;aide le plus&#xa0;?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Qu&apos;est-ce que tu aimes faire&#xa0;? Choisis-en quelques-uns.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>Qu&apos;est-ce qui t&apos;aide à retenir&#xa0;?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Retour</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Passer pour l&apos;instant</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Comment tu préfères&#xa0;?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Jusqu&apos;où doivent aller les explications&#xa0;?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Comment dois-je te parler&#xa0;?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Combien de temps peux-tu te concentrer d&apos;affilée&#xa0;?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Quelle sévérité pour la correction&#xa0;?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>C&apos;est prêt. Vérifie rapidement.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Ajouter un autre examen</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>Aucun examen trouvé dans les supports. Ajoutes-en un pour que le planning connaisse la date.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Thèmes et concepts</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Supports</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Ça prend une minute ou deux. Les fichiers sont lus sur cet ordinateur&#xa0;; l&apos;IA ne lit chacun qu&apos;une seule fois.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Lecture de tes fichiers sur cet ordinateur</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Recherche du cours et de ton examen</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Construction de la carte&#xa0;: thèmes, concepts, fiches</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Planification de tes journées</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Passer et terminer sans IA</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>Ta première matière</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Dépose tout ce que tu as&#xa0;: diapos, exercices, annales et leurs corrigés, guide du cours, notes. Des dossiers entiers, c&apos;est parfait. Je trouverai le cours, ton examen et ce qui y tombe.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Nom de la matière (facultatif, je peux le trouver)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Je connais la date de l&apos;examen</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Dépose des fichiers ou dossiers ici, ou clique pour choisir</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, texte, photos de notes, enregistrements</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Ou colle du texte</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Infos du cours, règles d&apos;examen, texte de tes diapos, notes…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Choisir les fichiers du cours</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Révise moins, retiens plus.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Quelques questions sur ta façon d&apos;apprendre, puis dépose tout ce que tu as pour une matière&#xa0;: diapos, exercices, annales, notes. Tolvi Study crée la matière et ton premier examen, et planifie tes journées jusque-là.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>D&apos;abord te rappeler, puis seulement ce qui t&apos;a échappé est expliqué</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Des dossiers entiers d&apos;un coup, triés par type et dans l&apos;ordre du cours</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Utilise ton abonnement Claude ou ChatGPT, avec le moins de tokens possible</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Tout reste sur cet ordinateur</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Ce type de bloc ne peut pas encore s&apos;afficher dans cette version. Passe-le pour continuer la séance.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Passer ce bloc</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>En pause</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Reprendre</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>Les limites d&apos;utilisation de ton abonnement, selon le dernier appel à l&apos;IA</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Tour terminé</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Continue avec les concepts les plus urgents, ou arrête-toi ici pour voir ton bilan.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Continuer</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Séance terminée</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Erreurs par type</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Ce qui revient quand</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Rien révisé pour l&apos;instant.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Continuer 15 min</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Retour à Aujourd&apos;hui</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profil</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Durée</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Sans limite&#xa0;: continue par tours et arrête quand tu veux</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Objectif</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Facultatif, affiché pendant la séance</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>ex. Maîtriser le chapitre 4 sur le bout des doigts</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Ajoute d&apos;abord une matière.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Périmètre</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Énergie</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Basse = démarrage plus facile, blocs de concentration plus courts</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Mélange de modes</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Laisse vide pour utiliser les favoris de ton profil</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Commencer</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Ajouter un fournisseur</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Ajouté</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Confidentialité</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Tout reste sur cet ordinateur. Il n&apos;y a pas de serveur Tolvi&#xa0;: seul le texte nécessaire à une tâche part vers l&apos;IA que tu as choisie, quand tu la lances.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Lire les supports uniquement avec des modèles locaux</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama ou LM Studio. Plus lent, totalement privé.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Tes données</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Tout sauvegarder</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Un fichier par matière, avec notes et résultats</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Exporter…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Réponses enregistrées</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Les explications sont réutilisées au lieu d&apos;être redemandées</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Dossier des données</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Langue</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Utilisée quand une matière n&apos;a pas sa propre langue</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Écrans d&apos;étude dans la langue du cours</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Apparence</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Thème</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Système</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Clair</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Sombre</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Taille du texte</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Plus petit</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Par défaut</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Plus grand</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Rappels</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Rappel quotidien</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Heure du rappel</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Ajouter les blocs de révision à l&apos;Agenda</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Ta façon d&apos;apprendre</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Commencer par</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Images et graphiques</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Un peu plus de tokens par explication</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Jamais</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Quand ça aide</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Toujours</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Méthodes préférées</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Explications</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Détail</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Court</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Approfondi</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Ton</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Ajouter</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Exemples</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogies</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Mnémotechniques</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Correction de tes réponses</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Correction</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Indulgente</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Juste</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Comme le vrai correcteur</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Indices</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Pas d&apos;indices</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Quand je demande</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Après une erreur</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Ouvert</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Fermé</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Concentration et pause</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Révision</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Plus haut&#xa0;: les fiches reviennent plus tôt et tu oublies moins, mais plus de révisions</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Nouvelles fiches par jour</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Réponses orales</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Tolérance de la correction pour les mots de remplissage et les termes mal compris</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Utiliser celui-ci</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>Actif</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Installer</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Gratuit</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>Utiliser %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>ID du modèle</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualité</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>Entrée $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Sortie $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 lit les images</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Retirer le modèle</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Utiliser ce fournisseur</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>Chemin de la CLI (facultatif)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>URL de base</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>Clé API (stockée dans le trousseau)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Enregistrer la clé</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modèles&#xa0;: la qualité est une première estimation (1–10)&#xa0;; le routeur l&apos;ajuste d&apos;après tes résultats. Prix en USD par million de tokens.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Retirer le fournisseur</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi choisit le modèle le moins cher qui suffit pour chaque tâche. Les abonnements passent en premier, puis les clés API.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Ajouter un fournisseur</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Vérification…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Choix des modèles</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Moins de tokens ou de meilleures réponses</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Moins de tokens</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Meilleures réponses</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Utiliser d&apos;abord mes abonnements</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Limite mensuelle pour les clés API</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Quel modèle fait quoi</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Pour l&apos;instant, chaque tâche irait à&#xa0;:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Appels récents à l&apos;IA</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Aucun appel</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Fermer les paramètres</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Supprimer la fiche</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Carte conceptuelle</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Reconstruire la carte</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Lit les fichiers nouveaux ou modifiés et en tire thèmes, concepts et fiches</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Ajouter un concept</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Nouveau thème</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Thème</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Maîtrise</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Priorité</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Pas encore de carte. Ajoute des supports, puis appuie sur Reconstruire la carte.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Renommer le thème</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Expliquer</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Comparer avec…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Exercice corrigé</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Interroge-moi</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Points clés&#xa0;: ce que chaque prompt tient pour vrai</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Point clé</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Retirer</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Ajouter un point clé</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Signaler une information fausse</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Ta correction est envoyée avec chaque prompt sur ce concept, et le modèle qui s&apos;est trompé est jugé moins fiable.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>Qu&apos;est-ce qui est faux, et qu&apos;est-ce qui est juste&#xa0;?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Signaler</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notes</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Tes propres notes</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Fiche</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Documents générés</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Créer</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Construis d&apos;abord la carte conceptuelle&#xa0;: les documents sont créés à partir d&apos;elle.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Déjà créés</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Rien pour l&apos;instant</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Créé à partir de ta carte conceptuelle, pas des fichiers complets, donc peu coûteux.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Supprimer</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copier</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Terminé</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Dépose des fichiers ou un dossier pour les ajouter</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Les sous-dossiers ne posent pas de problème&#xa0;: tout est trié par type et dans l&apos;ordre du cours. Lu sur cet ordinateur&#xa0;; rien n&apos;est envoyé avant la construction de la carte.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Heure</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minutes</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Part de la note finale</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Règle de réussite</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>ex. ≥ 5.5, ou chaque partie ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Documents autorisés</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Calculatrice, fiche de formules, livre ouvert …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Rattrapage</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Thèmes</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Aucun sélectionné = toute la matière</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Ta vraie note</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Après l&apos;examen&#xa0;: compare-la à la prévision</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>ex. 7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Supprimer l&apos;examen</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Résumés, antisèches, listes de révision, cartes mentales et plus, pour toutes les matières.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Rien de généré pour l&apos;instant</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Ouvre une matière → Documents générés.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Corriger la transcription</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Restaurer l&apos;original</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Dissocier</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Corriger la transcription…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Refaire la carte</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Construire la carte depuis ce fichier</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Associer à…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Voir l&apos;original</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Échec</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Coller du texte ou un lien</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Nom, ex. Statistiques 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Premier examen le</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Importer une matière partagée…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importation…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Créer</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Ajouter du texte ou une page web</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Titre</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (facultatif)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Lien</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Ou colle du texte ici</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Lecture de la page…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Aperçu</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Modifier</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Réviser ça</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Exporter pour les camarades…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Paramètres de la matière</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Ajouter un examen</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Sauvegarde complète…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Désarchiver</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archiver</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Supprimer la matière…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>Ses examens, sa carte, ses fiches et ses supports seront supprimés avec elle. C&apos;est irréversible.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Supprimer la matière</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Code du cours</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Période</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>ex. 2e année, bloc 3</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Langue des supports et des réponses de l&apos;IA. Vide = langue par défaut de l&apos;appli.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Barème</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>seuil</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Seuil de réussite</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Note visée</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Couleur</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Partager avec tes camarades</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Carte, fiches, examens et supports générés. Tes réponses, notes et résultats restent ici.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Renommer…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Réviser ce thème</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Supprimer le thème</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Redémarre pour appliquer</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Rechercher (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Détecter le type de fichier</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Construire la carte conceptuelle</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Créer des fiches</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Comparer</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Rappel&#xa0;: combler les lacunes</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Vérifier une explication</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Rédiger un quiz</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Corriger une réponse</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Nouvelle correction</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Examen blanc</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Chat avec le tuteur</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Générer des supports</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Bilan de séance</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Lire une image</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Créer la matière</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Utilise l&apos;appli Claude Code sur cet ordinateur et ton abonnement Pro ou Max. Installe-la, lance `claude` une fois et connecte-toi.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Utilise Codex CLI et ton abonnement ChatGPT. Installe-le avec `npm i -g @openai/codex`, puis lance `codex login`.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Utilise Gemini CLI et ton compte Google. Installe-le avec `npm i -g @google/gemini-cli`, lance `gemini` une fois et connecte-toi.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek, ou un serveur local Ollama / LM Studio.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Décisions oui/non et choix très rapides. Il ne sait pas écrire de texte, donc Tolvi Study ne l&apos;utilise que pour vérifier instantanément les réponses courtes et les textes à trous&#xa0;; tout le reste va à tes autres fournisseurs. Clé sur </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 n&apos;est pas installé sur cet ordinateur.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 n&apos;est pas connecté.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>Le fournisseur a répondu %1&#xa0;: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>La réponse de l&apos;IA n&apos;a pas pu être lue&#xa0;: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>elle était vide.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Aucun fournisseur d&apos;IA n&apos;est connecté. Ouvre Paramètres → Fournisseurs d&apos;IA.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>La limite de coût IA de ce mois est atteinte. Augmente-la dans les Paramètres, ou utilise un abonnement ou un modèle local.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Annulé.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 s&apos;est arrêté sans répondre.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code n&apos;est pas installé. Lance&#xa0;: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Installé, mais pas connecté. Lance `claude` dans un terminal et connecte-toi.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code s&apos;est arrêté avec le code %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Erreur de Claude Code</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI n&apos;est pas installé. Lance&#xa0;: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Prêt</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Installé, mais pas connecté. Lance `codex login`.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI n&apos;est pas installé. Lance&#xa0;: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Installé, mais pas connecté. Lance `gemini` une fois et connecte-toi.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>Le serveur local tourne</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Clé enregistrée dans le trousseau</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Colle une clé API</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>Le modèle a refusé cette demande.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Un fournisseur d&apos;IA qui n&apos;est pas sur cet ordinateur n&apos;est joint qu&apos;en https, pour que la clé et le texte de ton cours ne circulent pas en clair. Change l&apos;adresse pour qu&apos;elle commence par https://.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Bonne réponse</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Clé enregistrée · utilisée pour vérifier rapidement les réponses</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru répond seulement aux questions oui/non et à choix&#xa0;; il ne sait pas écrire de texte.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Aucun terminal trouvé. Installes-en un (par exemple xterm), ou lance toi-même ceci dans un terminal&#xa0;: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>Le terminal n&apos;a pas pu être lancé&#xa0;: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>En cours…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>Les données d&apos;étude n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Aucune matière</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>Impossible d&apos;enregistrer la note&#xa0;: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>examen aujourd&apos;hui</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>examen dans %n jour</numerusform>
            <numerusform>examen dans %n jours</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Tourne sur cet ordinateur, donc ne coûte aucun token d&apos;IA.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Un nom ou titre de ce fichier de matière dépassait %1 caractères&#xa0;; il a été raccourci.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 noms ou titres de ce fichier de matière dépassaient %2 caractères&#xa0;; ils ont été raccourcis.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Un point clé de ce fichier de matière dépassait %1 caractères&#xa0;; il a été raccourci.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 points clés de ce fichier de matière dépassaient %2 caractères&#xa0;; ils ont été raccourcis.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Un texte long de ce fichier de matière (un résumé, des notes, une carte ou un document) a été raccourci.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>%1 textes longs de ce fichier de matière (résumés, notes, cartes ou documents) ont été raccourcis.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Aucun micro trouvé.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>Le micro n&apos;a pas pu être activé.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>La reconnaissance vocale n&apos;est pas disponible pour cette langue.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>Le dossier n&apos;a pas pu être créé.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Ce fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Le fichier n&apos;a pas pu être copié dans le dossier des supports&#xa0;: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Lecture de %1 sur %2&#xa0;: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Le document n&apos;a pas pu être ouvert car son format n&apos;est pas valide.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>C&apos;est un document Word à l&apos;ancien format, illisible ici. Enregistre-le en .docx et ajoute-le à nouveau.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Le fichier n&apos;a pas pu être ouvert&#xa0;: </translation>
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
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n page scannée</numerusform>
            <numerusform>%n pages scannées</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>La reconnaissance de texte s&apos;est arrêtée à sa limite de %1 par document</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>la page %1 n&apos;a pas été lue</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 pages n&apos;ont pas été lues&#xa0;: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Ce PDF n&apos;a pas pu être ouvert. Il est peut-être endommagé ou protégé par un mot de passe.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>L&apos;image n&apos;a pas pu être lue&#xa0;: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>L&apos;image n&apos;a pas pu être lue pour la reconnaissance de texte.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>La reconnaissance de texte n&apos;est pas disponible&#xa0;: aucune langue de reconnaissance n&apos;est installée.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>La reconnaissance de texte a échoué sur cette image.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>L&apos;enregistrement n&apos;a pas pu être lu.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>L&apos;enregistrement ne contient aucun son exploitable.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>La reconnaissance vocale n&apos;est pas disponible. Aucun modèle vocal trouvé.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Cette page n&apos;a pas pu être lue&#xa0;: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Seules les adresses web commençant par http:// ou https:// peuvent être lues.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>La page est trop volumineuse pour être lue (plus de 20 Mo).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>La page n&apos;a pas pu être chargée&#xa0;: le serveur a répondu avec le statut %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>La page n&apos;a pas pu être chargée&#xa0;: le serveur a mis trop de temps à répondre.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>La page n&apos;a pas pu être chargée&#xa0;: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>Le fichier se décompresse en trop de données pour être lu en toute sécurité.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>Le fichier est endommagé et n&apos;a pas pu être lu.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>Le fichier contient trop d&apos;éléments pour être lu en toute sécurité.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>QCM</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Réponses multiples</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Vrai / faux</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Texte à trous</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Réponse courte</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Question ouverte</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Association</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Remise en ordre</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Calcul</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Trouver l&apos;erreur</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Étude de cas</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Rappel</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Apprendre</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Réexpliquer</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Fiches</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Revoir les erreurs</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Diapos</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Notes de cours</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Manuel</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Résumé</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Corrigé</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Devoir</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Notes perso</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Photo / scan</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>Vidéo</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>Page web</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Guide du cours</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Autre</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Direct</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Bienveillant</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Socratique (pose des questions)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (te pousse)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Bref</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Approfondi</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>D&apos;abord se rappeler, puis expliquer</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>D&apos;abord l&apos;explication</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>D&apos;abord des exemples</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Directement les exercices</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Antisèche</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Liste de révision</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Carte mentale</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Glossaire</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Fiche de formules</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Chronologie</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Tableau comparatif</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Examen écrit</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Examen oral</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>TP</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Dissertation</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Devoir maison</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Exposé</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Ignorer</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Basse</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Haute</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Incontournable</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Concept mal compris</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Fait erroné</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Incomplet</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Erreur de calcul</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Question mal lue</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Mauvais terme</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Étourderie</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Structure faible</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>écrit</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>QCM</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>oral</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>TP</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>dissertation</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>devoir maison</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>exposé</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>devoir</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Faits</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lecture</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminologie</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Étourderie</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Structure</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>La base de données d&apos;étude ne peut pas être ouverte car son dossier n&apos;est pas accessible en écriture&#xa0;: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>La base de données d&apos;étude ne peut pas être ouverte car elle est en lecture seule&#xa0;: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>La base de données d&apos;étude ne peut pas être ouverte car %1 est un dossier, pas un fichier.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>La base de données d&apos;étude ne peut pas être ouverte car %1 est un lien vers %2, qui n&apos;existe pas.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>Le disque est plein. Libère de l&apos;espace sur cet ordinateur et réessaie.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Une autre instance de Tolvi Study utilise la base de données d&apos;étude. Ferme-la et réessaie.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Un autre programme utilise la base de données d&apos;étude. Ferme-le et réessaie.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>mentionne «&#xa0;%1&#xa0;»</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1k caractères</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n thème</numerusform>
            <numerusform>%n thèmes</numerusform>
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
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bloc de plus</numerusform>
            <numerusform>%n blocs de plus</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Toutes les matières</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fiche</numerusform>
            <numerusform>%n fiches</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>créé le %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>Les données d&apos;étude n&apos;ont pas pu être enregistrées&#xa0;: un élément que tu as modifié a été supprimé au même moment par un autre programme.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>Les données d&apos;étude n&apos;ont pas pu être enregistrées&#xa0;: un autre programme a modifié la même chose au même moment.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Régulier</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Examen demain</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Pour réviser sur plusieurs semaines&#xa0;: explications complètes, et les fiches reviennent juste avant que tu les oublies.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Pour la veille d&apos;un examen&#xa0;: entraînement court, façon examen, sur l&apos;essentiel, moins d&apos;explications.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Pas encore de concepts dans ce bloc. Construis d&apos;abord la carte à partir de tes supports.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>À revoir</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Difficile</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bien</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Facile</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>%1 restantes · %2 faites</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Aucune fiche à réviser ici.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Les fiches sont planifiées sur cet ordinateur et ne coûtent aucun token.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Nouvelle correction&#xa0;: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Tu as retrouvé %1 des %2 points clés. Voici les %3 autres.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Expliqué selon ton profil&#xa0;: %1, niveau %2, ton %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Dernier bloc</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Ensuite&#xa0;:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 à revoir</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Concept suivant</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Explication&#xa0;: </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Arrêté avant la fin de l&apos;explication.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>La pause est finie.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Lève-toi, bois de l&apos;eau, regarde au loin. Pas de téléphone.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 point</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 points</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Vrai</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Faux</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Réponse, avec les étapes si tu veux</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Rédige ta réponse comme à l&apos;examen…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Quelle est l&apos;erreur, et que faudrait-il&#xa0;?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Question suivante</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 est acquis pour l&apos;instant.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 revient demain, pour bien l&apos;ancrer.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Passée</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Rédaction d&apos;un examen blanc au format de ton examen…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Rédaction des questions…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 sur %n question corrigée</numerusform>
            <numerusform>%1 sur %n questions corrigées</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Répondu</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Cet examen</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Ce quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Tout est corrigé d&apos;un coup quand tu rends ta copie.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Les réponses sont corrigées quelques-unes à la fois en arrière-plan, tu n&apos;attends jamais.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Temps restant %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Explique-le avec tes mots, comme à un camarade qui a raté le cours.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Écris ou dis tout ce dont tu te souviens. Ne cherche rien. Tu n&apos;auras d&apos;explications que sur ce qui manque.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Tu l&apos;as déjà ratée %1×. Réessaie.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Pose n&apos;importe quelle question sur %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>ce thème</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Aucun concept dans ce bloc.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Arrêté avant la fin de l&apos;exercice.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Vérification impossible pour le moment.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Se connecter</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Écrit, questions ouvertes</translation>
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
        <translation>C&apos;est parti</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Continuer sans IA</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Configurer</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Commencer à réviser</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Première séance&#xa0;: %1 min, en commençant par ce que tu sais déjà</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>La liste des fournisseurs n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>partie</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Impossible d&apos;enregistrer tes modifications&#xa0;: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>erreur inconnue</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Texte collé</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Me tester d&apos;abord, puis combler les lacunes</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Le plus efficace pour retenir, un peu plus dur au début</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>D&apos;abord une explication claire</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Puis s&apos;entraîner</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Voir un exemple résolu, puis la théorie</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Directement les exercices</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Apprendre en pratiquant, explications si je bloque</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Écrire ce que je sais</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Expliquer à voix haute</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Exercices corrigés</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Annales</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Poser des questions</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Lire des explications</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Droit au but</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Encourageant</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Fais-moi réfléchir</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Pose des questions avant d&apos;expliquer</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Pousse-moi</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Exigeant, te fait avancer</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 min + 5 de pause</translation>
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
        <translation>Examens</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Trouvé dans %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n diaporama</numerusform>
            <numerusform>%n diaporamas</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n examen blanc</numerusform>
            <numerusform>%n examens blancs</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1&#xa0;% de 5 h</translation>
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
        <translation>%1&#xa0;% juste</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>Ta prévision pour %1 est maintenant de %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>Aucune question pendant cette séance, donc rien n&apos;a été corrigé.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Pas de tendance dans les points perdus cette fois.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>Aucune question pendant cette séance.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Aucune erreur. Bravo.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>fiches</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Demain</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dans %n jour</numerusform>
            <numerusform>Dans %n jours</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>Abonnement %1&#xa0;: %2&#xa0;% de la fenêtre de 5 heures utilisés</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 tokens, %2 en cache</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>en plus</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>sans limite de temps</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>sur %1 prévues</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Concepts</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 nouveaux, %2 révisés</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Score</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 sur %2 points</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>aucune question</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>corrigé sur cet ordinateur, sans tokens</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>maîtrisé</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 sur %2 · encore %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Sans limite</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Les plus urgents</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Les plus faibles</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Jamais vus</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Tout</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Concentration %1 min, pause %2 min</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>les fiches ne coûtent aucun token</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n matière exportée</numerusform>
            <numerusform>%n matières exportées</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Non écrit&#xa0;: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Exporter ici</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Choisis un dossier sur cet ordinateur.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Sauvegarde de %1 sur %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>Impossible d&apos;effacer les réponses enregistrées&#xa0;: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Cache vidé</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>Le dossier des données n&apos;existe pas encore&#xa0;: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>Impossible de mettre à jour le rappel quotidien&#xa0;: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 min de concentration</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 min de pause</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Ouvrir un terminal pour se connecter</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Connecté</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Connecté</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>En marche</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Clé enregistrée</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>À configurer</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Non installé</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>via ta connexion Claude Code</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>via ta connexion Codex</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Utilise les limites de ton compte Google</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Vérificateur rapide pour les questions fermées</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Pas encore de clé</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Clé se terminant par %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>en secours quand l&apos;abonnement est épuisé</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>utilisé pour les supports privés</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 h</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Semaine</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>%1 ce mois-ci</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>plafond %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Les limites s&apos;affichent après le premier appel</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>abonnement</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>local</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>Clé API</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>moins de tokens</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>meilleures réponses</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>équilibré</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>les supports privés restent en local</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>Impossible d&apos;enregistrer les fournisseurs d&apos;IA&#xa0;: le fichier de paramètres n&apos;est pas accessible en écriture.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>Impossible de retirer la clé du trousseau.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>Impossible d&apos;enregistrer la clé&#xa0;: aucun trousseau n&apos;a répondu. Lance le trousseau de ton bureau (comme GNOME Keyring) et réessaie.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>Le fournisseur a été retiré, mais sa clé n&apos;a pas pu être supprimée du trousseau.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>%1 dépensés ce mois-ci. Les abonnements ne comptent pas.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>aucun fournisseur prêt</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>cache</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Général</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Profils d&apos;étude</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>Fournisseurs d&apos;IA</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Données</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Fournisseurs</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Routage</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Construction de la carte…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Construction de la carte&#xa0;: partie %1 sur %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Nouveau concept</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>nouvelle</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>demain</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>hier</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>à revoir %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · %3&#xa0;% maîtrisé</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Comparaison avec %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Document</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Enregistrer en Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Écris la date sous la forme année-mois-jour, ex. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Écris l&apos;heure sous la forme heures:minutes, ex. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>questions ouvertes</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Saisis la note sous forme de nombre, ex. 7.5. La note reste inchangée.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Lecture…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Pas encore cartographié</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Cartographié</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Extraction</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>associé à %1</translation>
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
        <translation>poids %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Ajouter des fichiers ou dossiers</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Fichiers du cours</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Lecture des fichiers sur cet ordinateur…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>La copie du fichier n&apos;est plus sur cet ordinateur.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Impossible d&apos;ouvrir le gestionnaire de fichiers.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Ta version remplace ce qui a été lu dans le fichier. Refais la carte ensuite pour mettre à jour les concepts.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Ce fichier ne peut pas être importé&#xa0;: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Fichier de matière (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Ce lien ne peut pas être lu&#xa0;: saisis une adresse web commençant par http:// ou https://.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Ce lien ne peut pas être lu&#xa0;: les liens contenant un nom d&apos;utilisateur ou un mot de passe ne sont pas ouverts.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Cette page ne contient aucun texte lisible.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Rédaction&#xa0;: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Vraie note</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Note prévue</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Dans</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Prévision</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Noté</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Date confirmée</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Vérifier la date</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>note visée %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Impossible d&apos;exporter la matière&#xa0;: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>Ce n&apos;est pas un nombre&#xa0;: la note reste inchangée.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Programme de ce soir</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Comme le système</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>Par défaut de l&apos;appli</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>Impossible d&apos;enregistrer la langue&#xa0;: le fichier de paramètres n&apos;est pas accessible en écriture.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>Aucun texte trouvé dans ces fichiers. Corrige d&apos;abord la transcription.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>Les formules de ce texte n&apos;ont pas pu être rendues ; il s&apos;affiche tel qu&apos;il a été écrit.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>Dépenses API ce mois-ci</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Tokens en cache</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Pris en note</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Planning complet</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Rien de prévu aujourd&apos;hui. Règle tes minutes par jour de la semaine dans le planning, ou appuie sur Réviser maintenant pour une séance libre.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Pas encore d&apos;examens. Ajoute-les sur la page d&apos;une matière.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Connecté. Le routeur choisit selon la tâche.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Connecte-toi à Claude Code ou ajoute une clé dans les Paramètres.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Ajouter ta première matière</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Nom, examens et dates. Tu peux ajouter plusieurs examens par matière.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Déposer tes supports</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Diapos, PDF, photos, enregistrements, anciens examens. Lus sur cet ordinateur, cartographiés une fois par l&apos;IA.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Réviser</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>D&apos;abord tu te rappelles, puis on t&apos;explique seulement tes lacunes.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Prochains examens</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Note réelle : %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Prévision : %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Pas assez de données</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>pause après %1 min</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>%1 de plus que la semaine dernière</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>%1 de moins que la semaine dernière</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Comme la semaine dernière</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Fiches à revoir</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Tout est à jour</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Cette semaine</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Série</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Maîtrise : %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Ton examen de %1 est aujourd&apos;hui.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Ton examen de %1 est demain.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 jours avant ton examen de %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Il se fait tard.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Bonjour.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Bon après-midi.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Bonsoir.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Rien de prévu aujourd&apos;hui.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 demande le plus de travail.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>écris ce dont tu te souviens</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>seulement ce qui t&apos;a échappé</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>explique-le avec tes mots</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>questions, corrigées point par point</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>pas à pas, puis un toi-même</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>chronométré, comme le vrai examen</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>pose toutes tes questions</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>tes erreurs</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>pause</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>corrigé le %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Non connecté</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>Connecté : %1</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>Fenêtre de 5 heures</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>remise à zéro : %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>sur</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Record : %n jour</numerusform>
            <numerusform>Record : %n jours</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Au programme ce soir : %n minute.</numerusform>
            <numerusform>Au programme ce soir : %n minutes.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Au programme aujourd&apos;hui : %n minute.</numerusform>
            <numerusform>Au programme aujourd&apos;hui : %n minutes.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Ton planning du jour est prêt.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fiche à revoir.</numerusform>
            <numerusform>%n fiches à revoir.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 a lieu dans %n jour.</numerusform>
            <numerusform>%1 a lieu dans %n jours.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>C&apos;est l&apos;heure de réviser</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Chargement des chiffres du jour</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Bonne chance</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 jour</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 jours</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 jours</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 jours</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Nombre de jours affichés à la fois</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Synchronisation…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Synchroniser avec l&apos;Agenda</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Replanifier</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>12 dernières semaines</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Prévision vs vraie note</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Pas encore de vraies notes</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Après l&apos;examen, saisis ta note pour voir si la prévision était proche.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Pas encore d&apos;erreurs enregistrées</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>Utilisation de l&apos;IA par tâche (60 jours)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Aucun appel à l&apos;IA</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minutes par jour de la semaine</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Semaine d&apos;examen</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Plus rien à planifier</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Jour de repos</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Planning mis à jour</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>L&apos;accès à l&apos;Agenda n&apos;a pas été autorisé.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 min en semaine</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>tes minutes par jour de la semaine</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 min le week-end</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>tes minutes du week-end</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Établi à partir de %1 et %2. Modifie-le dans Paramètres › Profils d&apos;étude.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Jour d&apos;examen</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Veille</translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation>%1 : %2 min</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="real %1">
        <source></source>
        <translation>note réelle %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>Diminuer</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Augmenter</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Durée de la séance&#xa0;: %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Recto de la fiche</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Verso de la fiche</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>Type&#xa0;: %1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>Poids&#xa0;: %1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>Priorité&#xa0;: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Paiement au token avec une clé obtenue sur %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Paiement au token (avec une offre gratuite) avec une clé obtenue sur %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Prêt · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>Le serveur local ne tourne pas à l&apos;adresse %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Colle une clé API obtenue sur %1</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>rappel</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>apprendre</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>réexpliquer</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>exercice corrigé</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>examen blanc</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>chat avec le tuteur</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>revoir les erreurs</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>direct</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>bienveillant</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>socratique (pose des questions)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>coach (te pousse)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>bref</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>standard</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>approfondi</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>d&apos;abord se rappeler, puis expliquer</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>d&apos;abord l&apos;explication</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>d&apos;abord des exemples</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>directement les exercices</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 de maîtrise</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>S&apos;entraîner&#xa0;: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Apprendre&#xa0;: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Révision des fiches</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Examen blanc&#xa0;: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Terminé&#xa0;: %n fiche révisée.</numerusform>
            <numerusform>Terminé&#xa0;: %n fiches révisées.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Configuration de ta matière</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>Configuration&#xa0;: %1</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>J&apos;ai lu %n fichier du dossier «&#xa0;%1&#xa0;» et j&apos;ai construit une carte. Corrige ce qui te semble faux. Tu pourras tout modifier plus tard.</numerusform>
            <numerusform>J&apos;ai lu %n fichiers du dossier «&#xa0;%1&#xa0;» et j&apos;ai construit une carte. Corrige ce qui te semble faux. Tu pourras tout modifier plus tard.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>J&apos;ai lu %n fichier du dossier «&#xa0;%1&#xa0;». Pas encore de carte&#xa0;: connecte une IA et appuie sur Reconstruire la carte sur la page de la matière.</numerusform>
            <numerusform>J&apos;ai lu %n fichiers du dossier «&#xa0;%1&#xa0;». Pas encore de carte&#xa0;: connecte une IA et appuie sur Reconstruire la carte sur la page de la matière.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>J&apos;ai lu %n fichier et j&apos;ai construit une carte. Corrige ce qui te semble faux. Tu pourras tout modifier plus tard.</numerusform>
            <numerusform>J&apos;ai lu %n fichiers et j&apos;ai construit une carte. Corrige ce qui te semble faux. Tu pourras tout modifier plus tard.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>J&apos;ai lu %n fichier. Pas encore de carte&#xa0;: connecte une IA et appuie sur Reconstruire la carte sur la page de la matière.</numerusform>
            <numerusform>J&apos;ai lu %n fichiers. Pas encore de carte&#xa0;: connecte une IA et appuie sur Reconstruire la carte sur la page de la matière.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fiche</numerusform>
            <numerusform>%n fiches</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, dont %n associé à un corrigé</numerusform>
            <numerusform>%1, dont %n associés à des corrigés</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n note perso</numerusform>
            <numerusform>%n notes perso</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n autre fichier</numerusform>
            <numerusform>%n autres fichiers</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n en échec&#xa0;: %1</numerusform>
            <numerusform>%n en échec, premier&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient d&apos;erreurs de compréhension.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient d&apos;erreurs factuelles.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient de réponses incomplètes.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient d&apos;erreurs de calcul.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient de questions mal lues.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient d&apos;erreurs de terminologie.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient d&apos;étourderies.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>La plupart des points perdus venaient d&apos;une structure faible.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions de compréhension.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions sur les faits.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions qui demandent une réponse complète.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions de calcul.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions qui demandent une lecture attentive.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions de terminologie.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions où la rigueur compte.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>Les prochains quiz ajouteront plus de questions où la structure compte.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>Sélection (%1)</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Sauvegarde arrêtée après %n matière.</numerusform>
            <numerusform>Sauvegarde arrêtée après %n matières.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Non écrit&#xa0;: %1 et %2 de plus</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Impossible d&apos;ouvrir le gestionnaire de fichiers sur %1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Routage&#xa0;: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Carte prête&#xa0;: %n thème, %1</numerusform>
            <numerusform>Carte prête&#xa0;: %n thèmes, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fichier ajouté</numerusform>
            <numerusform>%n fichiers ajoutés</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>Cartographié&#xa0;: %1</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 à partir de %n fichier</numerusform>
            <numerusform>%1 à partir de %n fichiers</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>Exporté&#xa0;: %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bloc de révision ajouté à l&apos;agenda «&#xa0;Tolvi Study&#xa0;»</numerusform>
            <numerusform>%n blocs de révision ajoutés à l&apos;agenda «&#xa0;Tolvi Study&#xa0;»</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 au programme pour %n matière.</numerusform>
            <numerusform>%1 au programme sur %n matières.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 au programme pour %n matière jusqu&apos;à «&#xa0;%2&#xa0;» ce %3.</numerusform>
            <numerusform>%1 au programme sur %n matières jusqu&apos;à «&#xa0;%2&#xa0;» ce %3.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Aucun modèle connecté n&apos;est assez bon pour « %1 » : il faut une qualité de %2 ou plus. Augmente la qualité d&apos;un modèle dans Paramètres → Fournisseurs d&apos;IA, ou ajoute un modèle plus puissant.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>Le serveur à l&apos;adresse %1 a refusé la clé enregistrée</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>Le serveur à l&apos;adresse %1 demande une clé d&apos;API</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>Le serveur à l&apos;adresse %1 a répondu %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>Impossible d&apos;ouvrir la base de données d&apos;étude : </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study n&apos;a pas pu démarrer</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Clé retirée du trousseau</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>aucun modèle n&apos;atteint la qualité %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>Ce que tu as écrit ici n&apos;est pas encore vérifié. Appuie encore sur Ctrl+Right pour le passer.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>Pas de questions de quiz cette séance ; ton rappel a été vérifié.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Correction de tes réponses…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>correction en cours…</translation>
    </message>
</context>
</TS>
