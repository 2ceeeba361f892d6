<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Szybka notatka</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Pytanie na później, termin egzaminu, coś do sprawdzenia.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Zamknij</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Wpisz notatkę…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Przedmiot</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Zapisuje się od razu na tym komputerze. Bez AI.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Anuluj</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Zapisz</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ustawienia</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Witaj</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Sesja nauki</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Zakończ sesję</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Ucz się teraz</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Nowy przedmiot</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Pojęcie</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteka</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Plan</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Postępy</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Opanowanie materiału, prognozy kontra prawdziwe oceny, twoje błędy i koszty AI.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Dziś</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Szukaj przedmiotów, tematów, pojęć, materiałów i dokumentów</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Szukam…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Nic nie znaleziono</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>przejdź</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>otwórz</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>zamknij</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Ostatnie wyszukiwania</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Wyczyść</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Szukaj</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Przedmioty</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Nowy przedmiot (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Nie masz jeszcze przedmiotów. Naciśnij Ctrl+N, aby dodać pierwszy.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Szybka notatka (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Ustawienia (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Pokaż pasek boczny (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Ukryj pasek boczny (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>bez tokenów</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Więcej</translation>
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
        <translation>Ty</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Korepetytor</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Ukryj odpowiedź</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Pokaż odpowiedź</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Spacja</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Dalej</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>przypomnianych kluczowych punktów</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Nie do końca</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Co pominięto</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>To już wiesz</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Użyto podpowiedzi</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Poproś o ponowną ocenę</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Dlaczego to powinno dostać więcej punktów?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Zapytaj</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Sprawdzam jeszcze raz mocniejszym modelem…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Brak pojęć w tym bloku.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Najpierw zbuduj mapę ze swoich materiałów.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Kluczowe punkty</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Przypomniane</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Jeszcze nieprzypomniane</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Zgłoś błędną informację</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Wyjaśnij inaczej</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Wybierz pliki…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Wybierz folder…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Wybierz…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Wracam do nauki</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Przesuń w górę</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Przesuń w dół</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Podpowiedź</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Wzorcowa odpowiedź</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Oceniam…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Nie szkodzi. Oto odpowiedź.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>Poprawna opcja jest zaznaczona powyżej.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Ta odpowiedź nie jest jeszcze oceniona.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Zapisano. Zostanie oceniona razem z kilkoma kolejnymi odpowiedziami, więc nie czekasz.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Zostanie oceniona, gdy spróbujesz ponownie poniżej.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Punkty i komentarz pojawią się tutaj i na liście po prawej.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Ukryj wzorcową odpowiedź</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Pokaż wzorcową odpowiedź</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Nie wiem</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Zatwierdź</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Oceniam według punktów kryteriów…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Oddaj i oceń</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Nie udało się ocenić niektórych odpowiedzi.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Oceniam razem twoje odpowiedzi otwarte…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Zacznij pisać…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Mów</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Nic nie pamiętam</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Sprawdź</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Porównuję z twoimi materiałami…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Brak błędów do powtórki.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Super. Pytania, na które źle odpowiesz, pojawią się tu później.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Myślę…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Wyślij</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Koniec czatu</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Piszę rozwiązane zadanie…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Twoja próba</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Rozwiąż tu zadanie „Twoja kolej”…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Sprawdzam twoją odpowiedź…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Sprawdź moją odpowiedź</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Połącz z AI</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study korzysta z planu, za który już płacisz, i do każdego zadania wybiera najtańszy wystarczająco dobry model.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>Klucze API i modele lokalne: Ustawienia → Dostawcy AI</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Następny miesiąc</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nazwa</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Data</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>Typ</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>Waga</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>Próg zaliczenia</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Skala</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Języki</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>Oba możesz później zmienić, a każdemu przedmiotowi nadać własny język.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Język aplikacji</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Przyciski i menu</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Język nauki</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>W tym języku AI wyjaśnia i pyta, chyba że przedmiot ma inny</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>Jak uczysz się najlepiej?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Nie ma złych odpowiedzi. To wpływa na każdą sesję; zmienisz to w każdej chwili w Ustawieniach.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Co najbardziej pomaga, gdy zaczynasz coś nowego?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Co lubisz robić? Wybierz kilka.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>Dzięki czemu wiedza zostaje w głowie?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Wstecz</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Na razie pomiń</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Jak ci to odpowiada?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Jak szczegółowe mają być wyjaśnienia?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Jak mam do ciebie mówić?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Jak długo możesz skupić się bez przerwy?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Jak surowe ma być ocenianie?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Gotowe. Szybko to sprawdź.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Dodaj kolejny egzamin</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>W materiałach nie ma egzaminu. Dodaj go, żeby plan znał termin.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Tematy i pojęcia</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Materiały</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>To potrwa minutę lub dwie. Pliki są czytane na tym komputerze; AI czyta każdy tylko raz.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Czytam twoje pliki na tym komputerze</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Szukam kursu i twojego egzaminu</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Buduję mapę: tematy, pojęcia, fiszki</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Planuję twoje dni</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Pomiń i zakończ bez AI</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>Twój pierwszy przedmiot</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Wrzuć wszystko, co masz: slajdy, ćwiczenia, stare egzaminy z odpowiedziami, sylabus, notatki. Całe foldery też mogą być. Znajdę kurs, twój egzamin i jego zakres.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Nazwa przedmiotu (opcjonalnie, mogę ją znaleźć)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Znam termin egzaminu</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Upuść tu pliki lub foldery albo kliknij, aby wybrać</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, tekst, zdjęcia notatek, nagrania</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Albo wklej tekst</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Informacje o kursie, zasady egzaminu, tekst slajdów, notatki…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Wybierz pliki kursu</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Ucz się mniej, pamiętaj więcej.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Kilka pytań o to, jak się uczysz, a potem wrzuć wszystko, co masz do jednego przedmiotu: slajdy, ćwiczenia, stare egzaminy, notatki. Tolvi Study przygotuje przedmiot i twój pierwszy egzamin, a potem zaplanuje dni do tego terminu.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Najpierw przypominanie, potem wyjaśnienie tylko tego, co pominięto</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Całe foldery naraz, posortowane według typu i kolejności w kursie</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Korzysta z twojego planu Claude lub ChatGPT, zużywając jak najmniej tokenów</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Wszystko zostaje na tym komputerze</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Ta wersja nie umie jeszcze pokazać tego rodzaju bloku. Pomiń go, by kontynuować sesję.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Pomiń ten blok</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Wstrzymano</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Wznów</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>Limity twojej subskrypcji według ostatniego wywołania AI</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Runda zakończona</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Ucz się dalej z kolejnymi najpilniejszymi pojęciami albo skończ tutaj i zobacz raport.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Ucz się dalej</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Sesja zakończona</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Błędy według rodzaju</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Co i kiedy wróci</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Nic jeszcze nie przerobiono.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Jeszcze 15 min</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Wróć do Dziś</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profil</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Czas trwania</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Bez limitu: ucz się w rundach i skończ, kiedy chcesz</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Cel</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Opcjonalny, widoczny podczas sesji</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>np. Opanować rozdział 4 na blachę</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Najpierw dodaj przedmiot.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Zakres</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Niska = łagodniejszy start, krótsze bloki skupienia</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Mieszanka trybów</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Zostaw puste, by użyć ulubionych z twojego profilu</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Dodaj dostawcę</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Dodano</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Prywatność</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Wszystko zostaje na tym komputerze. Nie ma serwera Tolvi: tylko tekst potrzebny do zadania trafia do wybranego przez ciebie AI, gdy je uruchomisz.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Czytaj materiały tylko modelami lokalnymi</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama lub LM Studio. Wolniej, w pełni prywatnie.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Twoje dane</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Kopia zapasowa wszystkiego</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Jeden plik na przedmiot, z notatkami i ocenami</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Eksportuj…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Zapisane odpowiedzi</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Wyjaśnienia są używane ponownie, zamiast pytać AI jeszcze raz</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Folder danych</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Język</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Używany, gdy przedmiot nie ma własnego języka</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Ekrany nauki w języku kursu</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Wygląd</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Motyw</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Systemowy</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Jasny</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Ciemny</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Mniejszy</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Domyślny</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Większy</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Przypomnienia</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Codzienne przypomnienie</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Godzina przypomnienia</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Dodaj bloki nauki do Kalendarza</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Jak się uczysz</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Zacznij od</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Obrazy i wykresy</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Trochę więcej tokenów na wyjaśnienie</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Wył.</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Gdy pomaga</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Zawsze</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Ulubione metody</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Wyjaśnienia</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Szczegółowość</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Krótko</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normalnie</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Dogłębnie</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Ton</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Dodaj</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Przykłady</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogie</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Mnemotechniki</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Sprawdzanie odpowiedzi</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Ocenianie</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Łagodne</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Sprawiedliwe</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Jak prawdziwy egzaminator</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Podpowiedzi</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Bez podpowiedzi</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Gdy poproszę</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Po błędnej próbie</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Rozwinięte</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Zwinięte</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Skupienie i przerwa</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Powtórki</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Wyżej: fiszki wracają szybciej i mniej zapominasz, ale jest więcej powtórek</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Nowe fiszki dziennie</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Odpowiedzi ustne</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Jak wyrozumiale oceniane są wtrącenia i źle usłyszane terminy</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Użyj tego</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>W użyciu</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Zainstaluj</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Bez kosztów</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>Użyj %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>ID modelu</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Jakość</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>Wej. $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Wyj. $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 czyta obrazy</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Usuń model</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Użyj tego dostawcy</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>Ścieżka CLI (opcjonalnie)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>Bazowy URL</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>Klucz API (zapisany w pęku kluczy)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Zapisz klucz</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modele: jakość to wstępna ocena (1–10); router koryguje ją na podstawie twoich wyników. Ceny w USD za milion tokenów.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Dodaj model</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Usuń dostawcę</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi wybiera najtańszy model, który wystarczy do danego zadania. Najpierw używane są subskrypcje, potem klucze API.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Dodaj dostawcę</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Sprawdzam…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Jak wybierane są modele</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Mniej tokenów czy lepsze odpowiedzi</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Mniej tokenów</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Lepsze odpowiedzi</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Najpierw używaj moich subskrypcji</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Miesięczny limit dla kluczy API</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Który model robi co</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>W tej chwili każde zadanie trafiłoby do:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Ostatnie wywołania AI</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Brak wywołań</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Zamknij ustawienia</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Usuń fiszkę</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Mapa pojęć</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Przebuduj mapę</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Wczytuje nowe i zmienione pliki do tematów, pojęć i fiszek</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Dodaj pojęcie</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Nowy temat</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Temat</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Opanowanie</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Priorytet</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Nie ma jeszcze mapy. Dodaj materiały, a potem naciśnij Przebuduj mapę.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Zmień nazwę tematu</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Wyjaśnij</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Porównaj z…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Rozwiązane zadanie</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Przepytaj mnie</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Kluczowe punkty: co każdy prompt traktuje jako prawdę</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Kluczowy punkt</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Usuń</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Dodaj kluczowy punkt</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Zgłoś błędną informację</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Twoja poprawka jest wysyłana z każdym promptem o tym pojęciu, a model, który się pomylił, dostaje mniej zaufania.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>Co jest źle, a co jest dobrze?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Zgłoś</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notatki</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Twoje własne notatki</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Fiszka</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Wygenerowane dokumenty</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Utwórz</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Najpierw zbuduj mapę pojęć: dokumenty powstają na jej podstawie.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Utworzone dotąd</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Jeszcze nic</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Tworzone z mapy pojęć, a nie z całych plików, więc kosztują niewiele.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Usuń</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopiuj</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Zapisz jako…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Gotowe</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Upuść pliki lub folder, aby je dodać</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Foldery w folderach też mogą być: wszystko jest sortowane według typu i kolejności w kursie. Czytane na tym komputerze; nic nie jest wysyłane, dopóki mapa nie zostanie zbudowana.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Egzamin</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Godzina</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minuty</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Udział w ocenie końcowej</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Warunek zaliczenia</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>np. ≥ 5.5 albo każda część ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Dozwolone pomoce</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Kalkulator, ściąga z wzorami, otwarte książki …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Poprawka</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Tematy</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Nic nie wybrano = cały przedmiot</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Twoja prawdziwa ocena</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Po egzaminie: porównaj ją z prognozą</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>np. 7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Usuń egzamin</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Streszczenia, ściągi, listy do nauki, mapy myśli i więcej, ze wszystkich przedmiotów.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Nic jeszcze nie wygenerowano</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Otwórz przedmiot → Wygenerowane dokumenty.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Popraw transkrypcję</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Przywróć oryginał</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Odłącz</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Popraw transkrypcję…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Mapuj ponownie</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Zbuduj mapę z tego pliku</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Połącz z…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Pokaż oryginał</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Błąd</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Wklej tekst lub link</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Nazwa, np. Statystyka 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Pierwszy egzamin</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Importuj udostępniony przedmiot…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importuję…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Utwórz</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Dodaj tekst lub stronę internetową</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Tytuł</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (opcjonalnie)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Link</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Albo wklej tu tekst</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Czytam stronę…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Podgląd</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Edytuj</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Ucz się tego</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Eksportuj dla znajomych z roku…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Ustawienia przedmiotu</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Więcej działań</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Dodaj egzamin</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Pełna kopia zapasowa…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Przywróć</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archiwizuj</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Usuń przedmiot…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>Jego egzaminy, mapa, fiszki i materiały zostaną usunięte. Tego nie da się cofnąć.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Usuń przedmiot</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Kod kursu</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Semestr</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>np. 2. rok, blok 3</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Język materiałów i odpowiedzi AI. Puste = domyślny język aplikacji.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Skala ocen</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>próg</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Ocena zaliczająca</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Ocena docelowa</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Kolor</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Udostępnij znajomym z roku</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Mapa, fiszki, egzaminy i wygenerowane materiały. Twoje odpowiedzi, notatki i oceny zostają tutaj.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Ucz się tego tematu</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Usuń temat</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Wymaga restartu</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Szukaj (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Rozpoznaj typ pliku</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Zbuduj mapę pojęć</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Utwórz fiszki</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Porównaj</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Przypominanie: uzupełnij luki</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Sprawdź wyjaśnienie</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Napisz quiz</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Oceń odpowiedź</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Oceń ponownie</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Próbny egzamin</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Czat z korepetytorem</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Generuj materiały</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Raport z sesji</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Odczytaj obraz</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Przygotuj przedmiot</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Korzysta z aplikacji Claude Code na tym komputerze i twojego planu Pro lub Max. Zainstaluj ją, uruchom raz `claude` i zaloguj się.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Korzysta z Codex CLI i twojego planu ChatGPT. Zainstaluj przez `npm i -g @openai/codex`, potem uruchom `codex login`.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Korzysta z Gemini CLI i twojego konta Google. Zainstaluj przez `npm i -g @google/gemini-cli`, uruchom raz `gemini` i zaloguj się.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek albo lokalny serwer Ollama / LM Studio.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Bardzo szybkie decyzje tak/nie i wyboru. Nie umie pisać tekstu, więc Tolvi Study używa go tylko do natychmiastowego sprawdzania krótkich odpowiedzi i luk do uzupełnienia; reszta trafia do twoich innych dostawców. Klucz ze strony </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 nie jest zainstalowany na tym komputerze.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 nie jest zalogowany.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>Dostawca odpowiedział %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>Nie udało się odczytać odpowiedzi AI: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>była pusta.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Nie połączono żadnego dostawcy AI. Otwórz Ustawienia → Dostawcy AI.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>Osiągnięto limit kosztów AI na ten miesiąc. Podnieś go w Ustawieniach albo użyj subskrypcji lub modelu lokalnego.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Anulowano.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 zakończył działanie bez odpowiedzi.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code nie jest zainstalowany. Uruchom: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Zainstalowany, ale niezalogowany. Uruchom `claude` w terminalu i zaloguj się.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code zakończył działanie z kodem %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Błąd Claude Code</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI nie jest zainstalowany. Uruchom: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Gotowe</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Zainstalowany, ale niezalogowany. Uruchom `codex login`.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI nie jest zainstalowany. Uruchom: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Zainstalowany, ale niezalogowany. Uruchom raz `gemini` i zaloguj się.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>Serwer lokalny działa</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Klucz zapisany w pęku kluczy</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Wklej klucz API</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>Model odmówił wykonania tego zadania.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Do dostawcy AI spoza tego komputera łączymy się tylko przez https, aby klucz i tekst twojego kursu nie szły otwartym tekstem. Zmień adres tak, by zaczynał się od https://.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Klucz zapisany · do szybkiego sprawdzania odpowiedzi</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru odpowiada tylko na pytania tak/nie i wyboru; nie umie pisać tekstu.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Nie znaleziono programu terminala. Zainstaluj jakiś (na przykład xterm) albo uruchom to sam w terminalu: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>Nie udało się uruchomić terminala: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Pracuję…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>Nie udało się zapisać danych nauki.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Bez przedmiotu</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>Nie udało się zapisać notatki: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>egzamin dziś</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>egzamin za %n dzień</numerusform>
            <numerusform>egzamin za %n dni</numerusform>
            <numerusform>egzamin za %n dni</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Działa na tym komputerze, więc nie zużywa tokenów AI.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Nazwa lub tytuł w tym pliku przedmiotu miał ponad %1 znaków; został skrócony.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>Nazwy lub tytuły w tym pliku przedmiotu (%1) miały ponad %2 znaków; zostały skrócone.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Kluczowy punkt w tym pliku przedmiotu miał ponad %1 znaków; został skrócony.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>Kluczowe punkty w tym pliku przedmiotu (%1) miały ponad %2 znaków; zostały skrócone.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Długi tekst w tym pliku przedmiotu (podsumowanie, notatki, fiszka lub dokument) został skrócony.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>Długie teksty w tym pliku przedmiotu (%1: podsumowania, notatki, fiszki lub dokumenty) zostały skrócone.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Nie znaleziono mikrofonu.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>Nie udało się włączyć mikrofonu.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>Rozpoznawanie mowy nie jest dostępne dla tego języka.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>Nie udało się utworzyć folderu.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Nie udało się odczytać tego pliku.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Nie udało się skopiować pliku do folderu materiałów: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Czytam %1 z %2: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Nie udało się otworzyć dokumentu, bo ma nieprawidłowy format.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>To dokument Worda w starym formacie, którego nie da się tu odczytać. Zapisz go jako .docx i dodaj ponownie.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Nie udało się otworzyć pliku: </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n zeskanowana strona</numerusform>
            <numerusform>%n zeskanowane strony</numerusform>
            <numerusform>%n zeskanowanych stron</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>Rozpoznawanie tekstu zatrzymało się na limicie %1 na dokument</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>nie odczytano strony %1</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>Nie odczytano stron (%1): %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Nie udało się otworzyć tego PDF-a. Może jest uszkodzony albo chroniony hasłem.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>Nie udało się odczytać obrazu: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>Nie udało się odczytać obrazu do rozpoznania tekstu.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>Rozpoznawanie tekstu jest niedostępne: nie zainstalowano żadnych języków rozpoznawania.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>Rozpoznawanie tekstu na tym obrazie nie powiodło się.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>Nie udało się odczytać nagrania.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>W nagraniu nie ma dźwięku, który da się odczytać.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>Rozpoznawanie mowy jest niedostępne. Nie znaleziono modelu mowy.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Nie udało się odczytać tej strony: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Można czytać tylko adresy zaczynające się od http:// lub https://.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>Strona jest za duża do odczytania (ponad 20 MB).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>Nie udało się wczytać strony: serwer odpowiedział kodem %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>Nie udało się wczytać strony: odpowiedź trwała za długo.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>Nie udało się wczytać strony: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>Po rozpakowaniu plik zawiera więcej danych, niż da się bezpiecznie odczytać.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>Plik jest uszkodzony i nie da się go odczytać.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>Plik ma za dużo części, by bezpiecznie go odczytać.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Jednokrotny wybór</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Wielokrotny wybór</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Prawda / fałsz</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Uzupełnij lukę</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Krótka odpowiedź</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Pytanie otwarte</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Dopasowywanie</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Ułóż w kolejności</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Obliczenia</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Znajdź błąd</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Studium przypadku</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Przypominanie</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Nauka</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Wyjaśnij własnymi słowami</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Fiszki</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Powtórka błędów</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Przerwa</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Slajdy</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Notatki z wykładu</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Podręcznik</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Streszczenie</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Zadanie</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Własne notatki</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Zdjęcie / skan</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>Wideo</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>Strona internetowa</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Sylabus</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Inne</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Konkretny</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Przyjazny</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Sokratejski (dopytuje)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (motywuje)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Zwięźle</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standardowo</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Dogłębnie</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Najpierw przypominanie, potem wyjaśnienie</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Najpierw wyjaśnienie</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Najpierw przykłady</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Od razu zadania</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Ściąga</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Lista do nauki</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Mapa myśli</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Słowniczek</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Wzory</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Oś czasu</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Tabela porównawcza</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Egzamin pisemny</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Egzamin ustny</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Zaliczenie praktyczne</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Esej</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Egzamin domowy</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Prezentacja</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Pomiń</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Niska</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Wysoka</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Obowiązkowe</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Niezrozumiane pojęcie</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Błędny fakt</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Niepełna odpowiedź</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Błąd rachunkowy</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Źle przeczytane pytanie</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Błędny termin</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Nieuwaga</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Słaba struktura</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>pisemny</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>testowy</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>ustny</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>praktyczny</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>esej</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>domowy</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>prezentacja</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>zadanie</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Fakty</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Czytanie</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminologia</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Nieuwaga</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Struktura</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>Nie można otworzyć bazy danych nauki, bo nie da się zapisywać w jej folderze: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>Nie można otworzyć bazy danych nauki, bo jest tylko do odczytu: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>Nie można otworzyć bazy danych nauki, bo %1 jest folderem, a nie plikiem.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>Nie można otworzyć bazy danych nauki, bo %1 jest linkiem do %2, który nie istnieje.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>Dysk jest pełny. Zwolnij trochę miejsca na tym komputerze i spróbuj ponownie.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Inna kopia Tolvi Study używa bazy danych nauki. Zamknij ją i spróbuj ponownie.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Inny program używa bazy danych nauki. Zamknij go i spróbuj ponownie.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>wspomina „%1”</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaki</numerusform>
            <numerusform>%n znaków</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>Znaki: %1 tys.</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n temat</numerusform>
            <numerusform>%n tematy</numerusform>
            <numerusform>%n tematów</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n pojęcie</numerusform>
            <numerusform>%n pojęcia</numerusform>
            <numerusform>%n pojęć</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n bloki</numerusform>
            <numerusform>%n bloków</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>jeszcze %n blok</numerusform>
            <numerusform>jeszcze %n bloki</numerusform>
            <numerusform>jeszcze %n bloków</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Wszystkie przedmioty</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fiszka</numerusform>
            <numerusform>%n fiszki</numerusform>
            <numerusform>%n fiszek</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>utworzono %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>Nie udało się zapisać danych nauki: coś, co zmieniasz, zostało w tym samym czasie usunięte przez inny program.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>Nie udało się zapisać danych nauki: inny program zmienił to samo w tym samym czasie.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Regularnie</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Egzamin jutro</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Do nauki przez kilka tygodni: pełne wyjaśnienia, a fiszki wracają tuż przed tym, zanim je zapomnisz.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Na noc przed egzaminem: krótkie ćwiczenia w stylu egzaminu z tego, co najważniejsze, mniej wyjaśnień.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>W tym bloku nie ma jeszcze pojęć. Najpierw zbuduj mapę ze swoich materiałów.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>Jeszcze raz</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Trudne</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Dobrze</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Łatwe</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>Zostało: %1 · gotowe: %2</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Brak fiszek do powtórki.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Fiszki są planowane na tym komputerze i nie zużywają tokenów.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Ponownie oceniono: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Pamiętasz %1 z %2 kluczowych punktów. Tu omawiamy pozostałe %3.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Wyjaśnione według twojego profilu: %1, szczegółowość: %2, ton: %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Ostatni blok</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Dalej:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>Do powtórki: %1</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Następne pojęcie</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Wyjaśniam: </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Zatrzymano przed napisaniem wyjaśnienia.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>Koniec przerwy.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Wstań, napij się wody, popatrz w dal. Bez telefonu.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 pkt</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 pkt</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Prawda</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Fałsz</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Odpowiedź, jeśli chcesz, to z krokami</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Napisz odpowiedź tak, jak na egzaminie…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Na czym polega błąd i jak powinno być?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Następne pytanie</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 na razie jest opanowane.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 wróci jutro, żeby dobrze się utrwaliło.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Pominięto</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Piszę próbny egzamin w formacie twojego egzaminu…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Piszę pytania…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Oceniono %1 z %n pytania</numerusform>
            <numerusform>Oceniono %1 z %n pytań</numerusform>
            <numerusform>Oceniono %1 z %n pytań</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Odpowiedziano</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Ten egzamin</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Ten quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Wszystko zostanie ocenione razem, gdy oddasz.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Odpowiedzi są oceniane po kilka naraz w tle, więc nigdy nie czekasz.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Zostało %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Wyjaśnij to własnymi słowami, jak komuś z roku, kto opuścił wykład.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Napisz lub powiedz wszystko, co pamiętasz. Niczego nie sprawdzaj. Wyjaśnienia dostaniesz tylko do tego, czego brakuje.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>To pytanie sprawiło ci już kłopot %1×. Spróbuj jeszcze raz.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Zapytaj o cokolwiek z tematu: %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>ten temat</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Brak pojęcia w tym bloku.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Zatrzymano przed napisaniem zadania.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Nie udało się teraz sprawdzić.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Pisemny, pytania otwarte</translation>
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
        <translation>Zaczynamy</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Kontynuuj bez AI</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Przygotuj</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Zacznij naukę</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 z %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Pierwsza sesja: %1 min, zaczynając od tego, co już wiesz</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>Nie udało się zapisać listy dostawców.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>część</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Nie udało się zapisać zmian: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>nieznany błąd</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Wklejony tekst</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Egzamin</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Najpierw test z pamięci, potem uzupełnianie luk</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Najskuteczniejsze dla pamięci, na początku trochę trudniejsze</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Najpierw jasne wyjaśnienie</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Potem ćwiczenia</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Zobaczyć rozwiązany przykład, potem teorię</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Od razu do zadań</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Nauka przez działanie, wyjaśnienia, gdy utknę</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Spisywanie tego, co wiem</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quizy</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Tłumaczenie na głos</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Rozwiązane zadania</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Stare egzaminy</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Zadawanie pytań</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Czytanie wyjaśnień</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Prosto do rzeczy</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Zachęcający</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Zmuś mnie do myślenia</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Zanim wyjaśni, zadaje pytania</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Motywuj mnie</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Wymagający, nie pozwala odpuścić</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 min + 5 przerwy</translation>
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
        <translation>Egzaminy</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Znaleziono w %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n prezentacja</numerusform>
            <numerusform>%n prezentacje</numerusform>
            <numerusform>%n prezentacji</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n próbny egzamin</numerusform>
            <numerusform>%n próbne egzaminy</numerusform>
            <numerusform>%n próbnych egzaminów</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n nagranie</numerusform>
            <numerusform>%n nagrania</numerusform>
            <numerusform>%n nagrań</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1% z 5 h</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 godz.</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>%1% poprawnie</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>Twoja prognoza dla %1 to teraz %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>W tej sesji nie było pytań, więc nic nie oceniono.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Tym razem w straconych punktach nie widać wzorca.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>W tej sesji nie było pytań.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Zero błędów. Super.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>fiszki</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Jutro</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Za %n dzień</numerusform>
            <numerusform>Za %n dni</numerusform>
            <numerusform>Za %n dni</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>Plan %1: wykorzystano %2% 5-godzinnego okna</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>Tokeny: %1, z cache: %2</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>dodatkowo</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>bez limitu czasu</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>z %1 zaplanowanych</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Pojęcia</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>nowe: %1, powtórzone: %2</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Wynik</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 z %2 pkt</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>brak pytań</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>ocenione na tym komputerze, bez tokenów</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>opanowane</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 z %2 · zostało %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Bez limitu</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Najpilniejsze</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Najsłabsze</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Jeszcze niewidziane</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Wszystko</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Skupienie %1 min, przerwa %2 min</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>fiszki nie zużywają tokenów</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Nie udało się zapisać pliku</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Wyeksportowano %n przedmiot</numerusform>
            <numerusform>Wyeksportowano %n przedmioty</numerusform>
            <numerusform>Wyeksportowano %n przedmiotów</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Eksportuj tutaj</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Wybierz folder na tym komputerze.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Tworzę kopię zapasową: %1 z %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>Nie udało się wyczyścić zapisanych odpowiedzi: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Wyczyszczono cache</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>Folderu danych jeszcze nie ma: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>Nie udało się zaktualizować codziennego przypomnienia: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 min skupienia</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 min przerwy</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Otwórz terminal, aby się zalogować</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Połączono</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Zalogowano</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>Działa</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Klucz zapisany</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Wymaga konfiguracji</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Nie zainstalowano</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>przez logowanie Claude Code</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>przez logowanie Codex</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Korzysta z limitów twojego konta Google</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Szybkie sprawdzanie pytań zamkniętych</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Brak klucza</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Klucz kończący się na %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>rezerwa, gdy plan się wyczerpie</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>do prywatnych materiałów</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 h</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Tydzień</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>%1 w tym miesiącu</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>limit %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Limity pojawią się po pierwszym wywołaniu</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>subskrypcja</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>lokalnie</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>Klucz API</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>najmniej tokenów</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>najlepsze odpowiedzi</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>zrównoważone</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>prywatne materiały zostają lokalnie</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>Nie udało się zapisać dostawców AI: nie można zapisać pliku ustawień.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>Nie udało się usunąć klucza z pęku kluczy.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>Nie udało się zapisać klucza: żaden pęk kluczy nie odpowiedział. Uruchom pęk kluczy swojego pulpitu (np. GNOME Keyring) i spróbuj ponownie.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>Dostawcę usunięto, ale nie udało się usunąć jego klucza z pęku kluczy.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>W tym miesiącu wydano %1. Subskrypcje się nie liczą.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>żaden dostawca nie jest gotowy</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>cache</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Ogólne</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Profile nauki</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>Dostawcy AI</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Dane</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Dostawcy</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Wybór modeli</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Buduję mapę…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Buduję mapę: część %1 z %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Nowe pojęcie</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>nowe</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>dziś</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>jutro</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>wczoraj</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>za %n dzień</numerusform>
            <numerusform>za %n dni</numerusform>
            <numerusform>za %n dni</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>powtórka %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · opanowano %3%</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Porównuję z: %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Dokument</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Nie udało się zapisać pliku</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Zapisz jako Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Wpisz datę jako rok-miesiąc-dzień, np. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Wpisz godzinę jako godziny:minuty, np. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>pytania otwarte</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Wpisz ocenę jako liczbę, np. 7.5. Ocena pozostaje bez zmian.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Czytam…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Jeszcze niezmapowane</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Zmapowane</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Wyodrębnianie</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>połączone z %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n strona</numerusform>
            <numerusform>%n strony</numerusform>
            <numerusform>%n stron</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>waga %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Dodaj pliki lub foldery</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Pliki kursu</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Czytam pliki na tym komputerze…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>Kopii pliku nie ma już na tym komputerze.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Nie udało się otworzyć menedżera plików.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Twoja wersja zastępuje to, co odczytano z pliku. Potem zmapuj go ponownie, by zaktualizować pojęcia.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Nie można zaimportować tego pliku: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Plik przedmiotu (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Nie da się odczytać tego linku: wpisz adres zaczynający się od http:// lub https://.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Nie da się odczytać tego linku: linki z nazwą użytkownika lub hasłem nie są otwierane.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Na tej stronie nie ma tekstu, który da się odczytać.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Piszę: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Prawdziwa ocena</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Prognoza była</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Do egzaminu</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Prognoza</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Oceniono</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Termin potwierdzony</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Sprawdź termin</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>Usunąć %1?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>ocena docelowa %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Nie udało się wyeksportować przedmiotu: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>To nie liczba: ocena pozostaje bez zmian.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Plan na dziś wieczór</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Jak w systemie</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>Domyślny aplikacji</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>Nie udało się zapisać języka: nie można zapisać pliku ustawień.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>W tych plikach nie znaleziono tekstu. Najpierw popraw transkrypcję.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>Nie udało się wyświetlić wzorów w tym tekście, więc pokazano go w oryginalnej postaci.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>AI</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>Wydatki na API w tym miesiącu</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Tokeny z cache</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Zanotowane</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Cały plan</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Na dziś nic nie zaplanowano. Ustaw w planie minuty na każdy dzień tygodnia albo naciśnij Ucz się teraz, żeby zacząć wolną sesję.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Nie ma jeszcze egzaminów. Dodaj je na stronie przedmiotu.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Połączono. Router dobiera model do zadania.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Zaloguj się do Claude Code albo dodaj klucz w Ustawieniach.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Dodaj pierwszy przedmiot</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Nazwa, egzaminy i terminy. Do jednego przedmiotu możesz dodać kilka egzaminów.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Wrzuć materiały</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Slajdy, PDF-y, zdjęcia, nagrania, stare egzaminy. Czytane na tym komputerze, a AI raz tworzy z nich mapę.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Nauka</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Najpierw przypominanie, potem wyjaśnienie tylko luk.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Nadchodzące egzaminy</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Ocena: %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Prognoza: %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Za mało danych</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>przerwa po %1 min</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>O %1 więcej niż w zeszłym tygodniu</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>O %1 mniej niż w zeszłym tygodniu</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Tyle samo co w zeszłym tygodniu</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Fiszki do powtórki</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Wszystko nadrobione</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>W tym tygodniu</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Seria</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Opanowanie: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Dziś egzamin: %1.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Jutro egzamin: %1.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 dni do egzaminu: %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Późna pora.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Dzień dobry.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Dzień dobry.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Dobry wieczór.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Na dziś nic nie zaplanowano.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>Najwięcej pracy wymaga: %1.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>zapisz, co pamiętasz</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>tylko to, czego zabrakło</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>wyjaśnij własnymi słowami</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>pytania oceniane punkt po punkcie</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>krok po kroku, potem jedno samodzielnie</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>na czas, jak prawdziwy egzamin</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>pytaj, o co chcesz</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>twoje błędy</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>przerwa</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>oceniono %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Nie połączono</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>Połączono: %1</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>Okno 5-godzinne</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>odnowienie: %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>z</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Rekord: %n dzień</numerusform>
            <numerusform>Rekord: %n dni</numerusform>
            <numerusform>Rekord: %n dni</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dziś wieczorem %n minuta nauki.</numerusform>
            <numerusform>Dziś wieczorem %n minuty nauki.</numerusform>
            <numerusform>Dziś wieczorem %n minut nauki.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dziś %n minuta nauki.</numerusform>
            <numerusform>Dziś %n minuty nauki.</numerusform>
            <numerusform>Dziś %n minut nauki.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Twój plan na dziś jest gotowy.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Masz %n fiszkę do powtórki.</numerusform>
            <numerusform>Masz %n fiszki do powtórki.</numerusform>
            <numerusform>Masz %n fiszek do powtórki.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 za %n dzień.</numerusform>
            <numerusform>%1 za %n dni.</numerusform>
            <numerusform>%1 za %n dni.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>Czas na naukę</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Wczytywanie dzisiejszych danych</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Powodzenia</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 dzień</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 dni</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 dni</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 dni</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Ile dni pokazywać naraz</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Synchronizowanie…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Synchronizuj z Kalendarzem</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Zaplanuj ponownie</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Ostatnie 12 tygodni</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Prognoza kontra prawdziwa ocena</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Nie ma jeszcze prawdziwych ocen</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Po egzaminie wpisz swoją ocenę, żeby zobaczyć, jak trafna była prognoza.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Nie ma jeszcze zapisanych błędów</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>Użycie AI według zadania (60 dni)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Brak wywołań AI</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minuty na każdy dzień tygodnia</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Tydzień egzaminu</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Nie ma już nic do zaplanowania</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Dzień wolny</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Zaktualizowano plan</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>Nie zezwolono na dostęp do Kalendarza.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 min w dni powszednie</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>twoich minut na każdy dzień tygodnia</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 min w weekendy</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>twoich minut w weekendy</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Na podstawie %1 i %2. Zmienisz to w: Ustawienia › Profile nauki.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Dzień egzaminu</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Dzień przed</translation>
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
        <translation>ocena %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>Zmniejsz</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Zwiększ</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Czas sesji %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Przód fiszki</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Tył fiszki</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>Typ: %1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>Waga: %1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>Priorytet: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Płacisz za tokeny, z kluczem ze strony %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Płacisz za tokeny (jest darmowy pakiet), z kluczem ze strony %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Gotowe · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>Serwer lokalny nie działa pod adresem %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Wklej klucz API ze strony %1</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>przypominanie</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>nauka</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>wyjaśnianie własnymi słowami</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>rozwiązane zadanie</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>próbny egzamin</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>czat z korepetytorem</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>powtórka błędów</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>konkretny</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>przyjazny</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>sokratejski (dopytuje)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>coach (motywuje)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>niska</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>standardowa</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>wysoka</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>najpierw przypominanie, potem wyjaśnienie</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>najpierw wyjaśnienie</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>najpierw przykłady</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>od razu zadania</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 opanowania</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Ćwiczenia: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Nauka: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Powtórka fiszek</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Próbny egzamin: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Gotowe! Powtórzono %n fiszkę.</numerusform>
            <numerusform>Gotowe! Powtórzono %n fiszki.</numerusform>
            <numerusform>Gotowe! Powtórzono %n fiszek.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Przygotowuję twój przedmiot</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>Przygotowuję przedmiot %1</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przeczytano %n plik z folderu „%1” i zbudowano mapę. Popraw wszystko, co wygląda nie tak. Całość możesz później zmienić.</numerusform>
            <numerusform>Przeczytano %n pliki z folderu „%1” i zbudowano mapę. Popraw wszystko, co wygląda nie tak. Całość możesz później zmienić.</numerusform>
            <numerusform>Przeczytano %n plików z folderu „%1” i zbudowano mapę. Popraw wszystko, co wygląda nie tak. Całość możesz później zmienić.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przeczytano %n plik z folderu „%1”. Nie ma jeszcze mapy: połącz AI i naciśnij Przebuduj mapę na stronie przedmiotu.</numerusform>
            <numerusform>Przeczytano %n pliki z folderu „%1”. Nie ma jeszcze mapy: połącz AI i naciśnij Przebuduj mapę na stronie przedmiotu.</numerusform>
            <numerusform>Przeczytano %n plików z folderu „%1”. Nie ma jeszcze mapy: połącz AI i naciśnij Przebuduj mapę na stronie przedmiotu.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przeczytano %n plik i zbudowano mapę. Popraw wszystko, co wygląda nie tak. Całość możesz później zmienić.</numerusform>
            <numerusform>Przeczytano %n pliki i zbudowano mapę. Popraw wszystko, co wygląda nie tak. Całość możesz później zmienić.</numerusform>
            <numerusform>Przeczytano %n plików i zbudowano mapę. Popraw wszystko, co wygląda nie tak. Całość możesz później zmienić.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Przeczytano %n plik. Nie ma jeszcze mapy: połącz AI i naciśnij Przebuduj mapę na stronie przedmiotu.</numerusform>
            <numerusform>Przeczytano %n pliki. Nie ma jeszcze mapy: połącz AI i naciśnij Przebuduj mapę na stronie przedmiotu.</numerusform>
            <numerusform>Przeczytano %n plików. Nie ma jeszcze mapy: połącz AI i naciśnij Przebuduj mapę na stronie przedmiotu.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n fiszka</numerusform>
            <numerusform>%n fiszki</numerusform>
            <numerusform>%n fiszek</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, %n połączony z kluczem odpowiedzi</numerusform>
            <numerusform>%1, %n połączone z kluczami odpowiedzi</numerusform>
            <numerusform>%1, %n połączonych z kluczami odpowiedzi</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n własna notatka</numerusform>
            <numerusform>%n własne notatki</numerusform>
            <numerusform>%n własnych notatek</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n inny plik</numerusform>
            <numerusform>%n inne pliki</numerusform>
            <numerusform>%n innych plików</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nie udało się wczytać %n pliku: %1</numerusform>
            <numerusform>Nie udało się wczytać %n plików, pierwszy: %1</numerusform>
            <numerusform>Nie udało się wczytać %n plików, pierwszy: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez błędy w rozumieniu pojęć.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez błędy w faktach.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez niepełne odpowiedzi.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez błędy rachunkowe.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez nieuważne czytanie polecenia.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez błędy terminologiczne.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez nieuwagę.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>Najwięcej punktów stracono przez błędy w strukturze odpowiedzi.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań o pojęcia.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań o fakty.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań wymagających pełnej odpowiedzi.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej zadań rachunkowych.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań sprawdzających uważne czytanie polecenia.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań z terminologii.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań ćwiczących uważność.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>Kolejne quizy będą zawierać więcej pytań ćwiczących strukturę odpowiedzi.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>Wybrane: %1</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Kopia zapasowa zatrzymała się po %n przedmiocie.</numerusform>
            <numerusform>Kopia zapasowa zatrzymała się po %n przedmiotach.</numerusform>
            <numerusform>Kopia zapasowa zatrzymała się po %n przedmiotach.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Nie zapisano: %1 i jeszcze %2</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Nie udało się otworzyć folderu %1 w menedżerze plików</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Wybór modeli: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mapa gotowa: %n temat, %1</numerusform>
            <numerusform>Mapa gotowa: %n tematy, %1</numerusform>
            <numerusform>Mapa gotowa: %n tematów, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dodano %n plik</numerusform>
            <numerusform>Dodano %n pliki</numerusform>
            <numerusform>Dodano %n plików</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>Zmapowano: %1</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 z %n pliku</numerusform>
            <numerusform>%1 z %n plików</numerusform>
            <numerusform>%1 z %n plików</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>Wyeksportowano: %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dodano %n blok do kalendarza „Tolvi Study”</numerusform>
            <numerusform>Dodano %n bloki do kalendarza „Tolvi Study”</numerusform>
            <numerusform>Dodano %n bloków do kalendarza „Tolvi Study”</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zaplanowano %1 w %n przedmiocie.</numerusform>
            <numerusform>Zaplanowano %1 w %n przedmiotach.</numerusform>
            <numerusform>Zaplanowano %1 w %n przedmiotach.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Zaplanowano %1 w %n przedmiocie do „%2” (%3).</numerusform>
            <numerusform>Zaplanowano %1 w %n przedmiotach do „%2” (%3).</numerusform>
            <numerusform>Zaplanowano %1 w %n przedmiotach do „%2” (%3).</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Żaden połączony model nie jest wystarczająco dobry do „%1”: potrzebna jest jakość %2 lub wyższa. Podnieś jakość modelu w Ustawienia → Dostawcy AI albo dodaj mocniejszy model.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>Serwer pod adresem %1 odrzucił zapisany klucz</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>Serwer pod adresem %1 wymaga klucza API</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>Serwer pod adresem %1 odpowiedział kodem %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>Nie udało się otworzyć bazy danych nauki: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Nie udało się uruchomić Tolvi Study</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Klucz usunięty z pęku kluczy</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>żaden model nie osiąga jakości %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>To, co tu napisałeś, nie zostało jeszcze sprawdzone. Naciśnij ponownie Ctrl+Right, aby to pominąć.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>W tej sesji nie było pytań quizowych; twoje przypominanie zostało sprawdzone.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Oceniam twoje odpowiedzi…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>oceniam…</translation>
    </message>
</context>
</TS>
