<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="Menu">
        <source></source>
        <translation>Menú</translation>
    </message>
    <message id="Tolvi Study">
        <source></source>
        <translation>Tolvi Study</translation>
    </message>
    <message id="Quick capture">
        <source></source>
        <translation>Nota rápida</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Una pregunta para luego, una fecha de examen, algo que buscar.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Cerrar</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Escribe tu nota…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Asignatura</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Se guarda en este ordenador al instante. Sin IA.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Guardar</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ajustes</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Bienvenida</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Sesión de estudio</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Terminar sesión</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Estudiar ahora</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Nueva asignatura</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Concepto</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteca</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Plan</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progreso</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Dominio, previsiones frente a notas reales, tus errores y lo que ha costado la IA.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hoy</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Buscar asignaturas, temas, conceptos, materiales y documentos</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Buscando…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>No se ha encontrado nada</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>mover</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>abrir</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>cerrar</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Borrar</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Asignaturas</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Nueva asignatura (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Aún no hay asignaturas. Pulsa Ctrl+N para añadir la primera.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Nota rápida (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Ajustes (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Mostrar barra lateral (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Ocultar barra lateral (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>sin tokens</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Más</translation>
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
        <translation>Tú</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Tutor</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Reintentar</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Ocultar respuesta</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Ver respuesta</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Espacio</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>de los puntos clave recordados</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>No del todo</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Lo que se te escapó</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Lo que tenías</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Pista usada</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Pedir revisión de nota</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>¿Por qué merece más puntos?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Pedir</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Revisando con un modelo más potente…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>No hay conceptos en este bloque.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Primero crea el mapa a partir de tu material.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Puntos clave</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Recordado</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Aún sin recordar</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Avisar de un error</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Explicar de otra forma</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Elegir archivos…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Elegir una carpeta…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Elegir…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Retomar</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Subir</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Bajar</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Tu respuesta</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Pista</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Respuesta modelo</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Corrigiendo…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>No pasa nada. Esta es la respuesta.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>La opción correcta está marcada arriba.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Esta respuesta aún no está corregida.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Guardada. Se corrige junto con las próximas respuestas, así no esperas.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Se corregirá cuando vuelvas a intentarlo abajo.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Los puntos y los comentarios aparecen aquí y en la lista de la derecha.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Ocultar respuesta modelo</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Ver respuesta modelo</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>No lo sé</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Enviar</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Corrigiendo por criterio…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Entregar y corregir</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Algunas respuestas no se han podido corregir.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Corrigiendo tus respuestas abiertas…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Empieza a escribir…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Detener</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Hablar</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>No me acuerdo de nada</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Comprobar</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Comparando con tu material…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>No hay errores que repasar.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Bien. Las preguntas que falles aparecerán aquí más adelante.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Pensando…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Enviar</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Terminar chat</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Escribiendo un problema resuelto…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Tu intento</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Resuelve aquí el problema «Tu turno»…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Comprobando tu respuesta…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Comprobar mi respuesta</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Conecta una IA</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study usa una suscripción que ya pagas y elige el modelo más barato que basta para cada tarea.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Volver a comprobar</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>Claves API y modelos locales: Ajustes → Proveedores de IA</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mes anterior</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Mes siguiente</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Fecha</translation>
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
        <translation>Nota de aprobado</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Escala</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Idiomas</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>Puedes cambiar ambos más adelante y dar a cada asignatura su propio idioma.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Idioma de la app</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Botones y menús</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Idioma de estudio</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>En qué idioma explica y pregunta la IA, salvo que una asignatura diga otra cosa</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>¿Cómo aprendes mejor?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>No hay respuestas incorrectas. Esto da forma a cada sesión; cámbialo cuando quieras en Ajustes.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Cuando empiezas algo nuevo, ¿qué te ayuda más?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>¿Qué te gusta hacer? Elige unas cuantas.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>¿Qué hace que se te quede?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Atrás</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Saltar por ahora</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>¿Cómo lo prefieres?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>¿Cuánto deben profundizar las explicaciones?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>¿Cómo te hablo?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>¿Cuánto tiempo seguido puedes concentrarte?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>¿Con qué rigor se corrige?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Todo listo. Échale un vistazo rápido.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Añadir otro examen</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>No se ha encontrado ningún examen en el material. Añade uno para que el plan sepa la fecha.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Temas y conceptos</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Materiales</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Tarda un par de minutos. Los archivos se leen en este ordenador; la IA lee cada uno una sola vez.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Leyendo tus archivos en este ordenador</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Buscando la asignatura y tu examen</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Creando el mapa: temas, conceptos, tarjetas</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Planificando tus días</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Saltar y terminar sin IA</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>Tu primera asignatura</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Suelta aquí todo lo que tengas: diapositivas, ejercicios, exámenes de otros años con sus soluciones, la guía docente, apuntes. Carpetas enteras sin problema. Yo encuentro la asignatura, tu examen y lo que entra.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Nombre de la asignatura (opcional, puedo encontrarlo yo)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Sé la fecha del examen</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Suelta archivos o carpetas aquí, o haz clic para elegir</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, texto, fotos de apuntes, grabaciones</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>O pega texto</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Info de la asignatura, normas del examen, el texto de tus diapositivas, apuntes…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Elegir archivos de la asignatura</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Estudia menos, recuerda más.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Unas preguntas sobre cómo aprendes y luego suelta todo lo que tengas de una asignatura: diapositivas, ejercicios, exámenes de otros años, apuntes. Tolvi Study prepara la asignatura y tu primer examen, y planifica tus días hasta entonces.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Primero recuerdas y luego solo se explica lo que te faltó</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Carpetas enteras de una vez, ordenadas por tipo y en el orden del temario</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Usa tu suscripción de Claude o ChatGPT, con los menos tokens posibles</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Todo se queda en este ordenador</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Este tipo de bloque aún no se puede mostrar en esta versión. Sáltalo para seguir con la sesión.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Saltar este bloque</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>En pausa</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Reanudar</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>Los límites de uso de tu suscripción, según la última llamada a la IA</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Ronda terminada</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Sigue con los conceptos más urgentes o para aquí y mira tu informe.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Seguir</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausar</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Sesión terminada</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Errores por tipo</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Qué vuelve y cuándo</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Aún no has estudiado nada.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Seguir 15 min</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Volver a Hoy</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Perfil</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Duración</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Sin límite: sigue por rondas y para cuando quieras</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Objetivo</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Opcional, se muestra durante la sesión</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>p. ej. Dominar el tema 4 al dedillo</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Primero añade una asignatura.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Alcance</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energía</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Baja = inicio más fácil, bloques de concentración más cortos</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Mezcla de modos</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Déjalo vacío para usar los favoritos de tu perfil</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Empezar</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Añadir un proveedor</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Añadido</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacidad</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Todo se queda en este ordenador. No hay servidor de Tolvi: solo el texto necesario para una tarea va a la IA que has elegido, cuando la inicias.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Leer el material solo con modelos locales</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama o LM Studio. Más lento, totalmente privado.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Tus datos</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Hacer copia de todo</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Un archivo por asignatura, con notas y calificaciones</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Exportar…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Respuestas guardadas</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Las explicaciones se reutilizan en lugar de volver a pedirlas</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Carpeta de datos</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Se usa cuando una asignatura no tiene idioma propio</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Pantallas de estudio en el idioma de la asignatura</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Apariencia</translation>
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
        <translation>Claro</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Oscuro</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Tamaño del texto</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Más pequeño</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Predeterminado</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Más grande</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Recordatorios</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Recordatorio diario</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Hora del recordatorio</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Añadir bloques de estudio al Calendario</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Cómo aprendes</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Empezar con</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Imágenes y gráficos</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Algunos tokens más por explicación</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Nunca</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Cuando ayude</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Siempre</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Métodos favoritos</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Explicaciones</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Detalle</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Corto</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>A fondo</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Tono</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Añadir</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Ejemplos</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogías</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Mnemotecnia</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Corrección de tus respuestas</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Corrección</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Indulgente</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Justa</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Como el examinador real</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Pistas</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Sin pistas</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Cuando las pida</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Tras un fallo</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Abierto</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Cerrado</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Concentración y descanso</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Repaso</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Más alto: las tarjetas vuelven antes y olvidas menos, pero hay más repasos</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Tarjetas nuevas al día</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Respuestas habladas</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Cuánto perdona la corrección las muletillas y los términos mal entendidos</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Usar este</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>En uso</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Instalar</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Gratis</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>Usar %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>ID del modelo</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Calidad</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>Entrada $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Salida $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 lee imágenes</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Quitar modelo</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Usar este proveedor</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>Ruta de la CLI (opcional)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>URL base</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>Clave API (guardada en el llavero)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Guardar clave</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modelos: la calidad es una estimación inicial (1–10); el enrutador la ajusta según tus resultados. Precios en USD por millón de tokens.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Añadir modelo</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Quitar proveedor</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi elige el modelo más barato que basta para cada tarea. Primero se usan las suscripciones y luego las claves API.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Añadir proveedor</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Comprobando…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Cómo se eligen los modelos</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Menos tokens o mejores respuestas</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Menos tokens</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Mejores respuestas</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Usar primero mis suscripciones</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Límite mensual para claves API</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Qué modelo hace qué</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Ahora mismo cada tarea iría a:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Llamadas recientes a la IA</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Aún no hay llamadas</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Cerrar ajustes</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Eliminar tarjeta</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Mapa conceptual</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Rehacer mapa</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Convierte los archivos nuevos y modificados en temas, conceptos y tarjetas</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Añadir concepto</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Nuevo tema</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Dominio</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Prioridad</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Aún no hay mapa. Añade material y pulsa Rehacer mapa.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Renombrar tema</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Explicar</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Comparar con…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Problema resuelto</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Pregúntame</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Puntos clave: lo que cada prompt da por cierto</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Punto clave</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Quitar</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Añadir un punto clave</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Avisar de información incorrecta</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Tu corrección se envía con cada prompt sobre este concepto, y el modelo que se equivocó pasa a ser menos fiable.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>¿Qué está mal y qué es lo correcto?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Avisar</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notas</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Tus propias notas</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Tarjeta</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Documentos generados</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Crear</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Primero crea el mapa conceptual: los documentos se hacen a partir de él.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Creados hasta ahora</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Nada todavía</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Se hace a partir de tu mapa conceptual, no de los archivos completos, así que sale barato.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Eliminar</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Guardar como…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Hecho</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Suelta archivos o una carpeta para añadirlos</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Las carpetas dentro de carpetas no son problema: todo se ordena por tipo y en el orden del temario. Se lee en este ordenador; no se envía nada hasta que se crea el mapa.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Hora</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minutos</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Parte de la nota final</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Regla de aprobado</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>p. ej. ≥ 5.5, o cada parte ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Material permitido</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Calculadora, hoja de fórmulas, libro abierto …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Recuperación</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Temas</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Ninguno seleccionado = toda la asignatura</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Tu nota real</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Después del examen: compárala con la previsión</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>p. ej. 7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Eliminar examen</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Resúmenes, chuletas, listas de estudio, mapas mentales y más, de todas las asignaturas.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Aún no se ha generado nada</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Abre una asignatura → Documentos generados.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Corregir transcripción</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Restaurar original</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Desvincular</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Corregir transcripción…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Rehacer mapa</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Crear mapa a partir de este archivo</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Vincular a…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Ver original</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Pegar texto o enlace</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Nombre, p. ej. Estadística 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Primer examen el</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Importar asignatura compartida…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importando…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Crear</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Añadir texto o una página web</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Título</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (opcional)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Enlace</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>O pega texto aquí</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Leyendo la página…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Vista previa</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Editar</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Estudiar esto</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Exportar para compañeros…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Ajustes de la asignatura</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Más acciones</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Añadir examen</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Copia completa…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Desarchivar</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Archivar</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Eliminar asignatura…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>Sus exámenes, mapa, tarjetas y material se eliminan con ella. No se puede deshacer.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Eliminar asignatura</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Código de la asignatura</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Periodo</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>p. ej. 2.º curso, bloque 3</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Idioma del material y de las respuestas de la IA. Vacío = predeterminado de la app.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Escala de notas</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>aprobado</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Nota de aprobado</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Nota objetivo</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Color</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Compartir con compañeros</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Mapa, tarjetas, exámenes y material generado. Tus respuestas, notas y calificaciones se quedan aquí.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Renombrar…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Estudiar este tema</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Eliminar tema</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Reinicia para aplicar</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Buscar (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Detectar tipo de archivo</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Crear mapa conceptual</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Crear tarjetas</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Comparar</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Recordar: completar huecos</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Revisar explicación</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Escribir test</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Corregir respuesta</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Nueva corrección</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Simulacro de examen</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Chat con el tutor</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Generar material</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Informe de la sesión</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Leer imagen</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Preparar asignatura</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Usa la app Claude Code de este ordenador y tu plan Pro o Max. Instálala, ejecuta `claude` una vez e inicia sesión.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Usa Codex CLI y tu suscripción de ChatGPT. Instálalo con `npm i -g @openai/codex` y luego ejecuta `codex login`.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Usa Gemini CLI y tu cuenta de Google. Instálalo con `npm i -g @google/gemini-cli`, ejecuta `gemini` una vez e inicia sesión.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek o un servidor local de Ollama / LM Studio.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Decisiones de sí/no y de elección muy rápidas. No puede escribir texto, así que Tolvi Study solo lo usa para comprobar al instante respuestas cortas y huecos; todo lo demás va a tus otros proveedores. Clave de </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 no está instalado en este ordenador.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 no tiene la sesión iniciada.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>El proveedor ha respondido %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>No se ha podido leer la respuesta de la IA: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>estaba vacía.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>No hay ningún proveedor de IA conectado. Abre Ajustes → Proveedores de IA.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>Se ha alcanzado el límite de gasto en IA de este mes. Súbelo en Ajustes o usa una suscripción o un modelo local.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Cancelado.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 ha terminado sin responder.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code no está instalado. Ejecuta: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Instalado, pero sin sesión iniciada. Ejecuta `claude` en un terminal e inicia sesión.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code terminó con el código %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Error de Claude Code</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI no está instalado. Ejecuta: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Listo</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Instalado, pero sin sesión iniciada. Ejecuta `codex login`.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI no está instalado. Ejecuta: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Instalado, pero sin sesión iniciada. Ejecuta `gemini` una vez e inicia sesión.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>El servidor local está en marcha</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Clave guardada en el llavero</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Pega una clave API</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>El modelo ha rechazado esta solicitud.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>A un proveedor de IA que no está en este ordenador solo se accede por https, para que la clave y el texto de tu asignatura no viajen sin cifrar. Cambia la dirección para que empiece por https://.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Respuesta correcta</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Clave guardada · se usa para comprobar respuestas rápidamente</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru solo responde preguntas de sí/no y de elección; no puede escribir texto.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>No se ha encontrado ningún programa de terminal. Instala uno (por ejemplo xterm) o ejecuta esto tú en un terminal: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>No se ha podido abrir el terminal: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Trabajando…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>No se han podido guardar los datos de estudio.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Sin asignatura</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>No se ha podido guardar la nota: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>examen hoy</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>examen en %n día</numerusform>
            <numerusform>examen en %n días</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Se ejecuta en este ordenador, así que no gasta tokens de IA.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Un nombre o título de este archivo de asignatura superaba los %1 caracteres; se ha recortado.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 nombres o títulos de este archivo de asignatura superaban los %2 caracteres; se han recortado.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Un punto clave de este archivo de asignatura superaba los %1 caracteres; se ha recortado.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 puntos clave de este archivo de asignatura superaban los %2 caracteres; se han recortado.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Un texto largo de este archivo de asignatura (un resumen, notas, una tarjeta o un documento) se ha recortado.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>%1 textos largos de este archivo de asignatura (resúmenes, notas, tarjetas o documentos) se han recortado.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>No se ha encontrado ningún micrófono.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>No se ha podido activar el micrófono.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>El reconocimiento de voz no está disponible para este idioma.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>No se ha podido crear la carpeta.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>No se ha podido leer este archivo.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>No se ha podido copiar el archivo a la carpeta de material: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Leyendo %1 de %2: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>No se ha podido abrir el documento porque su formato no es válido.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>Es un documento de Word en formato antiguo, que aquí no se puede leer. Guárdalo como .docx y vuelve a añadirlo.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>No se ha podido abrir el archivo: </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n página escaneada</numerusform>
            <numerusform>%n páginas escaneadas</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>El reconocimiento de texto se detuvo en su límite de %1 por documento</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>la página %1 no se ha leído</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 páginas no se han leído: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>No se ha podido abrir este PDF. Puede que esté dañado o protegido con contraseña.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>No se ha podido leer la imagen: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>No se ha podido leer la imagen para el reconocimiento de texto.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>El reconocimiento de texto no está disponible: no hay idiomas de reconocimiento instalados.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>El reconocimiento de texto ha fallado en esta imagen.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>No se ha podido leer la grabación.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>La grabación no tiene sonido que se pueda leer.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>El reconocimiento de voz no está disponible. No se ha encontrado ningún modelo de voz.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>No se ha podido leer esta página: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Solo se pueden leer direcciones web que empiecen por http:// o https://.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>La página es demasiado grande para leerla (más de 20 MB).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>No se ha podido cargar la página: el servidor ha respondido con el estado %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>No se ha podido cargar la página: ha tardado demasiado en responder.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>No se ha podido cargar la página: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>El archivo se descomprime en más datos de los que se pueden leer con seguridad.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>El archivo está dañado y no se ha podido leer.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>El archivo tiene demasiadas partes para leerlo con seguridad.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Opción múltiple</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Varias respuestas</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Verdadero / falso</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Completar huecos</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Respuesta corta</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Pregunta abierta</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Relacionar</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Ordenar</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Cálculo</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Encuentra el error</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Caso práctico</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Recordar</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Aprender</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Explicar tú</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Test</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Tarjetas</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Repasar errores</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Descanso</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Diapositivas</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Apuntes de clase</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Libro de texto</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Resumen</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Soluciones</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Trabajo</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Apuntes propios</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Foto / escaneo</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>Vídeo</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>Página web</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Guía docente</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Otro</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Directo</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Cercano</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Socrático (te pregunta)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (te exige)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Breve</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Estándar</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Profundo</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Primero recordar, luego explicar</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Primero la explicación</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Primero ejemplos</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Directo a los problemas</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Chuleta</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Lista de estudio</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Mapa mental</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Glosario</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Hoja de fórmulas</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Cronología</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Tabla comparativa</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Examen escrito</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Examen oral</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Práctica</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Ensayo</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Examen en casa</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Presentación</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Omitir</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Baja</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Imprescindible</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Concepto mal entendido</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Dato erróneo</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Incompleto</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Error de cálculo</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Pregunta mal leída</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Término incorrecto</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Despiste</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Estructura floja</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>escrito</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>opción múltiple</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>oral</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>práctica</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>ensayo</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>examen en casa</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>presentación</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>trabajo</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Datos</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lectura</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminología</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Despiste</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Estructura</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>No se puede abrir la base de datos de estudio porque no se puede escribir en su carpeta: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>No se puede abrir la base de datos de estudio porque es de solo lectura: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>No se puede abrir la base de datos de estudio porque %1 es una carpeta, no un archivo.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>No se puede abrir la base de datos de estudio porque %1 es un enlace a %2, que no existe.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>El disco está lleno. Libera espacio en este ordenador y vuelve a intentarlo.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Otra copia de Tolvi Study está usando la base de datos de estudio. Ciérrala y vuelve a intentarlo.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Otro programa está usando la base de datos de estudio. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>menciona «%1»</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1k caracteres</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n tema</numerusform>
            <numerusform>%n temas</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n concepto</numerusform>
            <numerusform>%n conceptos</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bloque más</numerusform>
            <numerusform>%n bloques más</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Todas las asignaturas</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>creado el %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>No se han podido guardar los datos de estudio: otro programa ha borrado al mismo tiempo algo que habías cambiado.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>No se han podido guardar los datos de estudio: otro programa ha cambiado lo mismo al mismo tiempo.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Constante</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Examen mañana</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Para estudiar a lo largo de semanas: explicaciones completas, y las tarjetas vuelven justo antes de que las olvides.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Para la noche antes de un examen: práctica corta, tipo examen, sobre lo más importante, menos explicaciones.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Aún no hay conceptos en este bloque. Primero crea el mapa a partir de tu material.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>Otra vez</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Difícil</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bien</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Fácil</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>Quedan %1 · %2 hechas</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Aquí no hay tarjetas pendientes.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Las tarjetas se programan en este ordenador y no gastan tokens.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Nueva corrección: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Has recordado %1 de %2 puntos clave. Aquí van los otros %3.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Explicado según tu perfil: %1, profundidad %2, tono %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Último bloque</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Siguiente:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 pendientes</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Siguiente concepto</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Explicando </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Se ha detenido antes de terminar la explicación.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>Se acabó el descanso.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Levántate, bebe agua, mira algo lejano. Nada de móvil.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 punto</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 puntos</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Verdadero</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Falso</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Respuesta, con los pasos si quieres</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Escribe tu respuesta como en el examen…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>¿Cuál es el error y qué debería poner?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 está bien asentado por ahora.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 vuelve mañana, para que se te quede.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Omitida</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Escribiendo un simulacro con el formato de tu examen…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Escribiendo preguntas…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 de %n pregunta corregida</numerusform>
            <numerusform>%1 de %n preguntas corregidas</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Respondida</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Este examen</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Este test</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Todo se corrige a la vez cuando entregas.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Las respuestas se corrigen de pocas en pocas en segundo plano, así nunca esperas.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Tiempo restante %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Explícalo con tus palabras, como a un compañero que faltó a clase.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Escribe o di todo lo que recuerdes. No consultes nada. Solo recibirás explicaciones de lo que falte.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Ya la has fallado %1×. Inténtalo otra vez.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Pregunta lo que quieras sobre %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>este tema</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>No hay ningún concepto en este bloque.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Se ha detenido antes de terminar el problema.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Ahora mismo no se ha podido comprobar.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Escrito, preguntas abiertas</translation>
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
        <translation>Empezar</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Seguir sin IA</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Configurarlo</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Empezar a estudiar</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 de %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Primera sesión: %1 min, empezando por lo que ya sabes</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>No se ha podido guardar la lista de proveedores.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>parte</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>No se han podido guardar tus cambios: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>error desconocido</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Texto pegado</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Ponerme a prueba primero y luego rellenar huecos</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Lo mejor para recordar, algo más difícil al principio</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Primero una explicación clara</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Luego practicar</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Verlo resuelto y luego la teoría</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Directo a los problemas</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Aprender haciendo, explicaciones si me atasco</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Escribir lo que sé</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Tests</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Explicarlo en voz alta</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Problemas resueltos</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Exámenes antiguos</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Hacer preguntas</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Leer explicaciones</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Al grano</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Motivador</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Hazme pensar</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Te pregunta antes de explicar</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Exígeme</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Estricto, te mantiene en marcha</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 min + 5 de descanso</translation>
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
        <translation>Exámenes</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Encontrado en %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n presentación de diapositivas</numerusform>
            <numerusform>%n presentaciones de diapositivas</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n simulacro de examen</numerusform>
            <numerusform>%n simulacros de examen</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n grabación</numerusform>
            <numerusform>%n grabaciones</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1 % de 5 h</translation>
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
        <translation>%1 % de aciertos</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>Tu previsión para %1 es ahora %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>No ha habido preguntas en esta sesión, así que no se ha corregido nada.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Esta vez no hay un patrón en los puntos perdidos.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>No ha habido preguntas en esta sesión.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Ningún error. Genial.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>tarjetas</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Mañana</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>En %n día</numerusform>
            <numerusform>En %n días</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>Suscripción %1: %2 % de la ventana de 5 horas usado</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 tokens, %2 en caché</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>extra</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>sin límite de tiempo</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>de %1 previstos</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Conceptos</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 nuevos, %2 repasados</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Puntuación</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 de %2 puntos</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>sin preguntas</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>corregido en este ordenador, sin tokens</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>dominado</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 de %2 · quedan %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Sin límite</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Más urgentes</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Más flojos</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Sin ver todavía</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Todo</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Concentración %1 min, descanso %2 min</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>las tarjetas no gastan tokens</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>No se ha podido escribir el archivo</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n asignatura exportada</numerusform>
            <numerusform>%n asignaturas exportadas</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>No escrito: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Exportar aquí</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Elige una carpeta de este ordenador.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Copiando %1 de %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>No se han podido borrar las respuestas guardadas: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Caché vaciada</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>La carpeta de datos aún no existe: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>No se ha podido actualizar el recordatorio diario: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 min de concentración</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 min de descanso</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1 %</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Abrir un terminal para iniciar sesión</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Conectado</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Sesión iniciada</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>En marcha</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Clave guardada</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Falta configurar</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>No instalado</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>con tu sesión de Claude Code</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>con tu sesión de Codex</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Usa los límites de tu cuenta de Google</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Comprobador rápido para preguntas cerradas</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Aún no hay clave</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Clave terminada en %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>de reserva cuando se agota la suscripción</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>se usa para material privado</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 h</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Semana</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>%1 este mes</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>tope %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Los límites aparecen tras la primera llamada</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>suscripción</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>local</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>Clave API</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>menos tokens</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>mejores respuestas</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>equilibrado</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>el material privado se queda en local</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>No se han podido guardar los proveedores de IA: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>No se ha podido quitar la clave del llavero.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>No se ha podido guardar la clave: ningún llavero ha respondido. Inicia el llavero de tu escritorio (como GNOME Keyring) y vuelve a intentarlo.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>Se ha quitado el proveedor, pero no se ha podido borrar su clave del llavero.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>Gastado este mes: %1. Las suscripciones no cuentan.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>ningún proveedor listo</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>caché</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>General</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Perfiles de estudio</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>Proveedores de IA</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Datos</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Proveedores</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Enrutamiento</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Creando el mapa…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Creando el mapa: parte %1 de %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Nuevo concepto</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>nueva</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>hoy</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>mañana</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>ayer</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>toca %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · %3 % dominado</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Comparando con %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Documento</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>No se ha podido guardar el archivo</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Guardar como Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Escribe la fecha como año-mes-día, p. ej. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Escribe la hora como horas:minutos, p. ej. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>preguntas abiertas</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Escribe la nota como número, p. ej. 7.5. La nota se queda como estaba.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Leyendo…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Sin mapear aún</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Mapeado</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Extrayendo</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>vinculado a %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>peso %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Añadir archivos o carpetas</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Archivos de la asignatura</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Leyendo archivos en este ordenador…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>La copia del archivo ya no está en este ordenador.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>No se ha podido abrir el gestor de archivos.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Tu versión sustituye lo que se ha leído del archivo. Después rehaz el mapa para actualizar los conceptos.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Este archivo no se puede importar: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Archivo de asignatura (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Este enlace no se puede leer: escribe una dirección web que empiece por http:// o https://.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Este enlace no se puede leer: no se abren enlaces con nombre de usuario o contraseña.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Esta página no tiene texto que se pueda leer.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Escribiendo: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Nota real</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Nota prevista</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>En</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Previsión</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Calificado</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Fecha confirmada</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Comprobar fecha</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>nota objetivo %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>No se ha podido exportar la asignatura: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>No es un número: la nota se queda como estaba.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Plan de esta noche</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Igual que el sistema</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>Predeterminado de la app</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>No se ha podido guardar el idioma: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>No se ha encontrado texto en estos archivos. Primero corrige la transcripción.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>No se han podido dibujar las fórmulas de este texto; se muestra tal como está escrito.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>Gasto en API este mes</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Tokens en caché</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Anotado</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Plan completo</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Nada planificado para hoy. Define tus minutos por día de la semana en el plan o pulsa Estudiar ahora para una sesión libre.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Aún no hay exámenes. Añádelos en la página de una asignatura.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Conectado. El enrutador elige según la tarea.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Inicia sesión en Claude Code o añade una clave en Ajustes.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Abrir ajustes</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Añade tu primera asignatura</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Nombre, exámenes y fechas. Puedes añadir varios exámenes por asignatura.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Suelta tu material</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Diapositivas, PDF, fotos, grabaciones, exámenes antiguos. Se leen en este ordenador y la IA crea el mapa una sola vez.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Estudiar</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Primero recuerdas y luego solo se explican los huecos.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Próximos exámenes</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Nota real: %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Previsión: %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Faltan datos</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>descanso tras %1 min</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>%1 más que la semana pasada</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>%1 menos que la semana pasada</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Igual que la semana pasada</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Tarjetas pendientes</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Todo al día</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Esta semana</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Racha</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Dominio: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Tu examen de %1 es hoy.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Tu examen de %1 es mañana.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 días para tu examen de %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Es muy tarde.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Buenos días.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Buenas tardes.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Buenas noches.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Nada planificado para hoy.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 es lo que más tienes que trabajar.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>escribe lo que recuerdes</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>solo lo que te faltó</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>explícalo con tus palabras</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>preguntas, corregidas por puntos</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>paso a paso y luego uno tú</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>cronometrado, como el examen real</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>pregunta lo que quieras</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>tus errores</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>descanso</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>corregido el %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Sin conectar</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>Conectado: %1</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>Ventana de 5 horas</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>reinicio: %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>de</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Récord: %n día</numerusform>
            <numerusform>Récord: %n días</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Esta noche toca %n minuto.</numerusform>
            <numerusform>Esta noche tocan %n minutos.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hoy toca %n minuto.</numerusform>
            <numerusform>Hoy tocan %n minutos.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Tu plan de hoy está listo.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tienes %n tarjeta pendiente.</numerusform>
            <numerusform>Tienes %n tarjetas pendientes.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 es dentro de %n día.</numerusform>
            <numerusform>%1 es dentro de %n días.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>Hora de estudiar</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Cargando los datos de hoy</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Mucha suerte</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 día</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 días</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 días</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 días</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Cuántos días mostrar a la vez</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizando…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Sincronizar con Calendario</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Replanificar</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Últimas 12 semanas</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Previsión vs. nota real</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Aún no hay notas reales</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Después del examen, apunta tu nota para ver cuánto se acercó la previsión.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Aún no hay errores registrados</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>Uso de la IA por tarea (60 días)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Aún no hay llamadas a la IA</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minutos por día de la semana</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Semana de examen</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>No queda nada por planificar</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Día libre</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Plan actualizado</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>No se ha permitido el acceso al Calendario.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 min entre semana</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>tus minutos por día de la semana</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 min el fin de semana</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>tus minutos del fin de semana</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Basado en %1 y %2. Cámbialo en Ajustes › Perfiles de estudio.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Día del examen</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Víspera</translation>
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
        <translation>real %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>Disminuir</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Aumentar</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Tiempo de sesión %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Anverso de la tarjeta</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Reverso de la tarjeta</translation>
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
        <translation>Prioridad: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Pago por token con una clave de %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Pago por token (hay un nivel gratuito) con una clave de %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Listo · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>El servidor local no está en marcha en %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Pega una clave API de %1</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>recordar</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>aprender</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>explicar tú</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>test</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>problema resuelto</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>simulacro de examen</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>chat con el tutor</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>repasar errores</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>directo</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>cercano</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>socrático (te pregunta)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>coach (te exige)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>baja</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>estándar</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>alta</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>primero recordar, luego explicar</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>primero la explicación</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>primero ejemplos</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>directo a los problemas</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 de dominio</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Practicar: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Aprender: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Repaso de tarjetas</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Simulacro de examen: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hecho: %n tarjeta repasada.</numerusform>
            <numerusform>Hecho: %n tarjetas repasadas.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Preparando tu asignatura</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>Preparando %1</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>He leído %n archivo de la carpeta «%1» y he creado un mapa. Corrige lo que no cuadre. Puedes cambiarlo todo más adelante.</numerusform>
            <numerusform>He leído %n archivos de la carpeta «%1» y he creado un mapa. Corrige lo que no cuadre. Puedes cambiarlo todo más adelante.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>He leído %n archivo de la carpeta «%1». Aún no hay mapa: conecta una IA y pulsa Rehacer mapa en la página de la asignatura.</numerusform>
            <numerusform>He leído %n archivos de la carpeta «%1». Aún no hay mapa: conecta una IA y pulsa Rehacer mapa en la página de la asignatura.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>He leído %n archivo y he creado un mapa. Corrige lo que no cuadre. Puedes cambiarlo todo más adelante.</numerusform>
            <numerusform>He leído %n archivos y he creado un mapa. Corrige lo que no cuadre. Puedes cambiarlo todo más adelante.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>He leído %n archivo. Aún no hay mapa: conecta una IA y pulsa Rehacer mapa en la página de la asignatura.</numerusform>
            <numerusform>He leído %n archivos. Aún no hay mapa: conecta una IA y pulsa Rehacer mapa en la página de la asignatura.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n tarjeta</numerusform>
            <numerusform>%n tarjetas</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, %n vinculado a sus soluciones</numerusform>
            <numerusform>%1, %n vinculados a sus soluciones</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n apunte propio</numerusform>
            <numerusform>%n apuntes propios</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n archivo más</numerusform>
            <numerusform>%n archivos más</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n archivo con error: %1</numerusform>
            <numerusform>%n archivos con error, el primero: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a errores de concepto.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a errores en los datos.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a respuestas incompletas.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a errores de cálculo.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a errores al leer el enunciado.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a errores de terminología.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a despistes.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>La mayoría de los puntos perdidos se debieron a errores de estructura.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas de concepto.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas de datos.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas que piden respuestas completas.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas de cálculo.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas que exigen leer bien el enunciado.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas de terminología.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas para evitar despistes.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>Los próximos tests incluirán más preguntas para practicar la estructura de las respuestas.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>Elegidos: %1</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>La copia de seguridad se ha detenido tras %n asignatura.</numerusform>
            <numerusform>La copia de seguridad se ha detenido tras %n asignaturas.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>No escrito: %1 y %2 más</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>No se ha podido abrir el gestor de archivos en %1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Enrutamiento: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mapa listo: %n tema, %1</numerusform>
            <numerusform>Mapa listo: %n temas, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Añadido %n archivo</numerusform>
            <numerusform>Añadidos %n archivos</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>Mapeado: %1</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 de %n archivo</numerusform>
            <numerusform>%1 de %n archivos</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>Asignatura exportada: %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Se ha añadido %n bloque al calendario «Tolvi Study»</numerusform>
            <numerusform>Se han añadido %n bloques al calendario «Tolvi Study»</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 planificados para %n asignatura.</numerusform>
            <numerusform>%1 planificados en %n asignaturas.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 planificados para %n asignatura hasta «%2» el %3.</numerusform>
            <numerusform>%1 planificados en %n asignaturas hasta «%2» el %3.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Ningún modelo conectado es lo bastante bueno para «%1»: hace falta una calidad de %2 o más. Sube la calidad de un modelo en Ajustes → Proveedores de IA, o añade un modelo más potente.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>El servidor en %1 rechazó la clave guardada</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>El servidor en %1 necesita una clave de API</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>El servidor en %1 respondió %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>No se pudo abrir la base de datos de estudio: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study no pudo iniciarse</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Clave eliminada del llavero</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>ningún modelo alcanza la calidad %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>Lo que escribiste aquí aún no se ha revisado. Pulsa Ctrl+Right otra vez para saltarlo.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>No hubo preguntas de cuestionario en esta sesión; se revisó tu repaso de memoria.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Calificando tus respuestas…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>calificando…</translation>
    </message>
</context>
</TS>
