<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Nota rápida</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Uma pergunta para depois, a data de uma prova, algo para pesquisar.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fechar</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Digite sua nota…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Matéria</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Salva neste computador na hora. Sem IA.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salvar</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Configurações</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Boas-vindas</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Sessão de estudo</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Encerrar sessão</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Estudar agora</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Nova matéria</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Conceito</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteca</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Plano</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progresso</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Domínio, previsões comparadas com as notas reais, seus erros e quanto a IA custou.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hoje</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Buscar matérias, tópicos, conceitos, materiais e documentos</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Buscando…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Nada encontrado</translation>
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
        <translation>fechar</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Buscas recentes</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Limpar</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Matérias</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Nova matéria (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Nenhuma matéria ainda. Pressione Ctrl+N para adicionar a primeira.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Nota rápida (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Configurações (Ctrl+,)</translation>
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
        <translation>sem tokens</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Mais</translation>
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
        <translation>Você</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Tutor</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Tentar de novo</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Ocultar resposta</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Mostrar resposta</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Espaço</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>dos pontos-chave lembrados</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Não exatamente</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>O que faltou</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Isso você já sabia</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>Dica usada</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Pedir revisão da nota</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Por que isso merece mais pontos?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Pedir</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Revendo com um modelo mais forte…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Nenhum conceito neste bloco.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Primeiro monte o mapa a partir do seu material.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Pontos-chave</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Lembrados</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Ainda não lembrados</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Informar erro</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Explicar de outro jeito</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Escolher arquivos…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Escolher uma pasta…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Escolher…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Voltar aos estudos</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Mover para cima</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Sua resposta</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>Dica</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Resposta modelo</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Corrigindo…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Sem problema. Esta é a resposta.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>A opção correta está marcada acima.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Esta resposta ainda não foi corrigida.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Salva. Ela é corrigida junto com as próximas respostas, para você não esperar.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Ela é corrigida quando você tentar de novo abaixo.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>A pontuação e os comentários aparecem aqui e na lista à direita.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Ocultar resposta modelo</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Mostrar resposta modelo</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Não sei</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Enviar</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Corrigindo critério por critério…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Entregar e corrigir</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Algumas respostas não puderam ser corrigidas.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Corrigindo suas respostas abertas juntas…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Comece a digitar…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Parar</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Falar</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Não lembro de nada</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Verificar</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Comparando com seu material…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Nenhum erro para revisar.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Boa. As perguntas que você errar aparecem aqui depois.</translation>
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
        <translation>Encerrar chat</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Escrevendo um exercício resolvido…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Sua tentativa</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>Resolva aqui o exercício &quot;Sua vez&quot;…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Verificando sua resposta…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Verificar minha resposta</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Conectar uma IA</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>O Tolvi Study usa um plano que você já paga e escolhe o modelo mais barato que dá conta de cada tarefa.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Verificar de novo</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>Chaves de API e modelos locais: Configurações → Provedores de IA</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mês anterior</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Próximo mês</translation>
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
        <translation>Nota mínima</translation>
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
        <translation>Você pode mudar os dois depois e dar a cada matéria seu próprio idioma.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Idioma do app</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Botões e menus</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Idioma de estudo</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>O idioma em que a IA explica e pergunta, a menos que a matéria diga outro</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>Como você aprende melhor?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Não existe resposta errada. Isso molda cada sessão; mude quando quiser nas Configurações.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Quando você começa algo novo, o que mais ajuda?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Do que você gosta? Escolha algumas opções.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>O que te ajuda a fixar?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Voltar</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Pular por enquanto</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Como você prefere?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Qual a profundidade das explicações?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Como devo falar com você?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Quanto tempo você consegue se concentrar de uma vez?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Quão rigorosa deve ser a correção?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Tudo pronto. Dê uma conferida rápida.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Adicionar outra prova</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>Nenhuma prova encontrada no material. Adicione uma para o plano saber a data.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Tópicos e conceitos</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Materiais</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Isso leva um ou dois minutos. Os arquivos são lidos neste computador; a IA lê cada um só uma vez.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Lendo seus arquivos neste computador</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Encontrando a disciplina e sua prova</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Montando o mapa: tópicos, conceitos, flashcards</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Planejando seus dias</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Pular e concluir sem IA</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>Sua primeira matéria</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Solte aqui tudo o que você tem: slides, listas de exercícios, provas antigas e os gabaritos, o plano de ensino, anotações. Pastas inteiras também servem. Eu encontro a disciplina, sua prova e o que cai nela.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Nome da matéria (opcional, eu posso descobrir)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Sei a data da prova</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Solte arquivos ou pastas aqui, ou clique para escolher</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, texto, fotos de anotações, gravações</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Ou cole um texto</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Informações da disciplina, regras da prova, o texto dos slides, anotações…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Escolher arquivos da disciplina</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Estude menos, lembre mais.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Algumas perguntas sobre como você aprende, depois solte tudo o que tem de uma matéria: slides, exercícios, provas antigas, anotações. O Tolvi Study configura a matéria e sua primeira prova, e planeja seus dias até lá.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Primeiro você tenta lembrar, depois só o que faltou é explicado</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Pastas inteiras de uma vez, organizadas por tipo e na ordem da disciplina</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Usa seu plano do Claude ou ChatGPT, com o mínimo de tokens possível</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Tudo fica neste computador</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Este tipo de bloco ainda não pode ser exibido nesta versão. Pule-o para continuar a sessão.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Pular este bloco</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Pausado</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Retomar</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>Os limites de uso da sua assinatura, conforme informados na última chamada à IA</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Rodada concluída</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Continue com os próximos conceitos mais urgentes ou pare aqui e veja seu relatório.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Pausar</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Sessão concluída</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Erros por tipo</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>O que volta e quando</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Nada estudado ainda.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>Continuar, 15 min</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Voltar para Hoje</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Perfil</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Duração</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Sem limite: continue em rodadas e pare quando quiser</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Objetivo</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>Opcional, aparece durante a sessão</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>ex.: Dominar o capítulo 4</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Adicione uma matéria primeiro.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Escopo</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Energia</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Baixa = começo mais leve, blocos de foco mais curtos</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Mistura de modos</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Deixe vazio para usar os favoritos do seu perfil</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Começar</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Adicionar um provedor</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Adicionado</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacidade</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Tudo fica neste computador. Não existe servidor do Tolvi: só o texto necessário para uma tarefa vai para a IA que você escolheu, quando você a inicia.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Ler material só com modelos locais</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama ou LM Studio. Mais lento, totalmente privado.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Seus dados</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Fazer backup de tudo</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Um arquivo por matéria, com anotações e notas</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Exportar…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Respostas salvas</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>As explicações são reaproveitadas em vez de pedidas de novo</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Pasta de dados</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Usado quando uma matéria não tem idioma próprio</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Telas de estudo no idioma da disciplina</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Aparência</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Tamanho do texto</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Menor</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Padrão</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Maior</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Lembretes</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Lembrete diário</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Horário do lembrete</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Adicionar blocos de estudo ao Calendário</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Como você aprende</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Começar com</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Imagens e gráficos</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Um pouco mais de tokens por explicação</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Nunca</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Quando ajudar</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Sempre</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Métodos favoritos</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Explicações</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Detalhe</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Curto</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Aprofundado</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Tom</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Adicionar</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Exemplos</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Analogias</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Mnemônicos</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Correção das respostas</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Correção</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Flexível</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Justa</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Como o professor de verdade</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>Dicas</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>Sem dicas</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>Quando eu pedir</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Depois de um erro</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Aberto</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Fechado</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Foco e pausa</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Revisão</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Maior: os flashcards voltam antes e você esquece menos, mas com mais revisões</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Flashcards novos por dia</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Respostas faladas</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>O quanto a correção tolera vícios de linguagem e termos mal entendidos</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Usar este</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>Em uso</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Instalar</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Sem custo</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>Usar %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>ID do modelo</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Qualidade</translation>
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
        <translation>%1 lê imagens</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Remover modelo</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Usar este provedor</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>Caminho da CLI (opcional)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>URL base</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>Chave de API (salva no chaveiro)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Salvar chave</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modelos: a qualidade é um palpite inicial (1–10); o roteador ajusta conforme seus resultados. Preços em USD por milhão de tokens.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Adicionar modelo</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Remover provedor</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>O Tolvi escolhe o modelo mais barato que dá conta de cada tarefa. Primeiro as assinaturas, depois as chaves de API.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Adicionar provedor</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Verificando…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Como os modelos são escolhidos</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Menos tokens ou respostas melhores</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Menos tokens</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Respostas melhores</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Usar minhas assinaturas primeiro</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>Limite mensal para chaves de API</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Qual modelo faz o quê</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Agora cada tarefa iria para:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Chamadas recentes à IA</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Nenhuma chamada ainda</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Fechar configurações</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Excluir flashcard</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Mapa conceitual</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Refazer mapa</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Transforma arquivos novos e alterados em tópicos, conceitos e flashcards</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Adicionar conceito</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Novo tópico</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Tópico</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Domínio</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Prioridade</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Nenhum mapa ainda. Adicione material e clique em Refazer mapa.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Renomear tópico</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Explicar</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Comparar com…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Exercício resolvido</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Me teste</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Pontos-chave: o que todo prompt considera verdadeiro</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Ponto-chave</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Remover</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Adicionar um ponto-chave</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Informar informação errada</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Sua correção é enviada em todo prompt sobre este conceito, e o modelo que errou passa a ter menos confiança.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>O que está errado, e o que é o certo?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Informar</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Anotações</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Suas próprias anotações</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Flashcard</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Documentos gerados</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Criar</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Monte o mapa conceitual primeiro: os documentos são feitos a partir dele.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Criados até agora</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Nada ainda</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Feito a partir do seu mapa conceitual, não dos arquivos completos, por isso sai barato.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Excluir</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Salvar como…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Concluído</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Solte arquivos ou uma pasta para adicioná-los</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>Pastas dentro de pastas também servem: tudo é organizado por tipo e na ordem da disciplina. Lido neste computador; nada é enviado até o mapa ser montado.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Prova</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Horário</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Minutos</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Peso na nota final</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Critério de aprovação</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>ex.: ≥ 5.5, ou cada parte ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>Materiais permitidos</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Calculadora, formulário, consulta livre …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Recuperação</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Tópicos</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Nenhum selecionado = a matéria inteira</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Sua nota real</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Depois da prova: compare com a previsão</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>ex.: 7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Excluir prova</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Resumos, folhas-resumo, listas de estudo, mapas mentais e mais, de todas as matérias.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Nada gerado ainda</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Abra uma matéria → Gerados.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Corrigir transcrição</translation>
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
        <translation>Corrigir transcrição…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Mapear de novo</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Montar mapa a partir deste arquivo</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Vincular a…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Mostrar original</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Falhou</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Colar texto ou link</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Nome, ex.: Estatística 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>Primeira prova em</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Importar matéria compartilhada…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>Importando…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Criar</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Adicionar texto ou página da web</translation>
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
        <translation>Link</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Ou cole o texto aqui</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Lendo a página…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Prévia</translation>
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
        <translation>Estudar isto</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Exportar para colegas…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Configurações da matéria</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Mais ações</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Adicionar prova</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Backup completo…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Desarquivar</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Arquivar</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Excluir matéria…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>As provas, o mapa, os flashcards e o material dela vão junto. Isso não pode ser desfeito.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Excluir matéria</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Código da disciplina</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Período</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>ex.: 2º ano, 3º período</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Idioma do material e das respostas da IA. Vazio = padrão do app.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Escala de notas</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>aprovação</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Nota mínima</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Nota desejada</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Cor</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Compartilhar com colegas</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Mapa, flashcards, provas e material gerado. Suas respostas, anotações e notas ficam aqui.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Renomear…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Estudar este tópico</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Excluir tópico</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Reinicie para aplicar</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Buscar (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Detectar tipo de arquivo</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Montar mapa conceitual</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Criar flashcards</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Comparar</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Recordar: preencher lacunas</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Verificar explicação</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Escrever quiz</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Corrigir resposta</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Revisão de nota</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Simulado</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Chat com tutor</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Gerar material</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Relatório da sessão</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Ler imagem</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Configurar matéria</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Usa o app Claude Code neste computador e seu plano Pro ou Max. Instale, execute `claude` uma vez e faça login.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Usa o Codex CLI e seu plano do ChatGPT. Instale com `npm i -g @openai/codex` e depois execute `codex login`.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Usa o Gemini CLI e sua conta Google. Instale com `npm i -g @google/gemini-cli`, execute `gemini` uma vez e faça login.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek ou um servidor local Ollama / LM Studio.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Decisões de sim/não e de escolha muito rápidas. Não escreve texto, então o Tolvi Study só o usa para verificar na hora respostas curtas e lacunas; todo o resto vai para seus outros provedores. Chave em </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 não está instalado neste computador.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 está sem login.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>O provedor respondeu %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>Não foi possível ler a resposta da IA: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>estava vazia.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Nenhum provedor de IA conectado. Abra Configurações → Provedores de IA.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>O limite de gastos com IA deste mês foi atingido. Aumente-o nas Configurações ou use uma assinatura ou um modelo local.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>Cancelado.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 terminou sem resposta.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>O Claude Code não está instalado. Execute: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Instalado, sem login. Execute `claude` em um terminal e faça login.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>O Claude Code saiu com %1</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Erro do Claude Code</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>O Codex CLI não está instalado. Execute: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Pronto</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Instalado, sem login. Execute `codex login`.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>O Gemini CLI não está instalado. Execute: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Instalado, sem login. Execute `gemini` uma vez e entre na sua conta.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>O servidor local está rodando</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Chave salva no chaveiro</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Cole uma chave de API</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>O modelo recusou este pedido.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Um provedor de IA que não está neste computador só é acessado por https, para que a chave e o texto da sua disciplina não trafeguem sem criptografia. Altere o endereço para começar com https://.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Resposta correta</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Chave salva · usada para verificações rápidas de respostas</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>O Oru só responde perguntas de sim/não e de escolha; ele não escreve texto.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Nenhum programa de terminal foi encontrado. Instale um (por exemplo, xterm) ou execute isto você mesmo em um terminal: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>Não foi possível iniciar o terminal: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Processando…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>Não foi possível salvar os dados de estudo.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Sem matéria</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>Não foi possível salvar a nota: %1</translation>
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
        <translation>prova hoje</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>prova em %n dia</numerusform>
            <numerusform>prova em %n dias</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Roda neste computador, então não gasta tokens de IA.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Um nome ou título neste arquivo de matéria tinha mais de %1 caracteres; ele foi encurtado.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 nomes ou títulos neste arquivo de matéria tinham mais de %2 caracteres; eles foram encurtados.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Um ponto-chave neste arquivo de matéria tinha mais de %1 caracteres; ele foi encurtado.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>%1 pontos-chave neste arquivo de matéria tinham mais de %2 caracteres; eles foram encurtados.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Um texto longo neste arquivo de matéria (um resumo, notas, um cartão ou um documento) foi encurtado.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>%1 textos longos neste arquivo de matéria (resumos, notas, cartões ou documentos) foram encurtados.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Nenhum microfone encontrado.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>Não foi possível ativar o microfone.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>O reconhecimento de fala não está disponível para este idioma.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Não foi possível ler este arquivo.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Não foi possível copiar o arquivo para a pasta de material: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Lendo %1 de %2: %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Não foi possível abrir o documento porque ele não está no formato correto.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>Este é um documento do Word em formato antigo, que não pode ser lido aqui. Salve-o como .docx e adicione de novo.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Não foi possível abrir o arquivo: </translation>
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
            <numerusform>%n página digitalizada</numerusform>
            <numerusform>%n páginas digitalizadas</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>O reconhecimento de texto parou no limite de %1 por documento</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>a página %1 não foi lida</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 páginas não foram lidas: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Não foi possível abrir este PDF. Ele pode estar corrompido ou protegido por senha.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>Não foi possível ler a imagem: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>Não foi possível ler a imagem para o reconhecimento de texto.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>O reconhecimento de texto não está disponível: nenhum idioma de reconhecimento está instalado.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>O reconhecimento de texto falhou nesta imagem.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>Não foi possível ler a gravação.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>A gravação não tem som que possa ser lido.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>O reconhecimento de fala não está disponível. Nenhum modelo de fala foi encontrado.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Não foi possível ler esta página: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Só é possível ler endereços da web que começam com http:// ou https://.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>A página é grande demais para ser lida (mais de 20 MB).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>Não foi possível carregar a página: o servidor respondeu com o status %1.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>Não foi possível carregar a página: ela demorou demais para responder.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>Não foi possível carregar a página: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>O arquivo descompactado gera mais dados do que é seguro ler.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>O arquivo está corrompido e não pôde ser lido.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>O arquivo tem partes demais para ser lido com segurança.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Múltipla escolha</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Várias respostas</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Verdadeiro / falso</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Preencher lacunas</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Resposta curta</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Questão aberta</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Associação</translation>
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
        <translation>Encontre o erro</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Estudo de caso</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Recordar</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Explicação</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Explique você</translation>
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
        <translation>Revisar erros</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Slides</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Anotações de aula</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Livro-texto</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Resumo</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Gabarito</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Trabalho</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Anotações próprias</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Foto / digitalização</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Áudio</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>Vídeo</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>Página da web</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Plano de ensino</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Outro</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Direto</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Amigável</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Socrático (devolve perguntas)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Coach (te cobra)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Breve</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Padrão</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Aprofundado</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Primeiro recordar, depois explicar</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Explicação primeiro</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Exemplos primeiro</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Direto aos exercícios</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Folha-resumo</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Lista de estudo</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Mapa mental</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Glossário</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Formulário</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Linha do tempo</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Tabela comparativa</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Prova escrita</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Prova oral</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Prova prática</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Ensaio</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Prova para casa</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Apresentação</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Pular</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Baixa</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Essencial</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Conceito mal entendido</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Fato errado</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Incompleta</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Erro de cálculo</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Leu errado a questão</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Termo errado</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Descuido</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Estrutura fraca</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>escrita</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>múltipla escolha</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>oral</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>prática</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>ensaio</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>para casa</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>apresentação</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>trabalho</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Fatos</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Leitura</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminologia</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Descuido</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Estrutura</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>Não foi possível abrir o banco de dados de estudo porque não é possível gravar na pasta dele: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>Não foi possível abrir o banco de dados de estudo porque ele é somente leitura: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>Não foi possível abrir o banco de dados de estudo porque %1 é uma pasta, não um arquivo.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>Não foi possível abrir o banco de dados de estudo porque %1 é um link para %2, que não existe.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>O disco está cheio. Libere espaço neste computador e tente de novo.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Outra cópia do Tolvi Study está usando o banco de dados de estudo. Feche-a e tente de novo.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Outro programa está usando o banco de dados de estudo. Feche-o e tente de novo.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>menciona “%1”</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1 mil caracteres</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n tópico</numerusform>
            <numerusform>%n tópicos</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n conceito</numerusform>
            <numerusform>%n conceitos</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>mais %n bloco</numerusform>
            <numerusform>mais %n blocos</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Todas as matérias</translation>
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
        <translation>criado em %1</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>Não foi possível salvar os dados de estudo: algo que você alterou foi excluído por outro programa ao mesmo tempo.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>Não foi possível salvar os dados de estudo: outro programa alterou a mesma coisa ao mesmo tempo.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Rotina</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Prova amanhã</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Para estudar ao longo de semanas: explicações completas, e os flashcards voltam logo antes de você esquecer.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Para a véspera da prova: prática curta no estilo da prova sobre o que mais importa, menos explicações.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Ainda não há conceitos neste bloco. Primeiro monte o mapa a partir do seu material.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>De novo</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Difícil</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bom</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Fácil</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>%1 restantes · %2 feitos</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Nenhum flashcard para revisar aqui.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Os flashcards são agendados neste computador e não gastam tokens.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Nota revista: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>Você lembrou %1 de %2 pontos-chave. Aqui estão os outros %3.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Explicado conforme seu perfil: %1, detalhe %2, tom %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Último bloco</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Próximo:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 para revisar</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Próximo conceito</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Explicando </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Interrompido antes de a explicação ser escrita.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>A pausa acabou.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Levante-se, beba água, olhe para algo distante. Nada de celular.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Questão %1 de %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 ponto</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 pontos</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Verdadeiro</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Falso</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Responda, com os passos se quiser</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Escreva sua resposta como faria na prova…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Qual é o erro, e como deveria ser?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Próxima questão</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 está firme por enquanto.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 volta amanhã, para fixar.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Pulada</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Escrevendo um simulado no formato da sua prova…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Escrevendo questões…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 de %n questão corrigida</numerusform>
            <numerusform>%1 de %n questões corrigidas</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Respondida</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Esta prova</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Este quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Tudo é corrigido junto quando você entregar.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>As respostas são corrigidas aos poucos em segundo plano, para você nunca esperar.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Tempo restante %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Explique com suas palavras, como para um colega que perdeu a aula.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Escreva ou fale tudo o que você lembra. Não consulte nada. Você só recebe explicações sobre o que faltar.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Você já errou esta questão %1×. Tente de novo.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>Pergunte qualquer coisa sobre %1…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>este tópico</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Nenhum conceito neste bloco.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Interrompido antes de o exercício ser escrito.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Não foi possível verificar agora.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Fazer login</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Escrita, questões abertas</translation>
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
        <translation>Começar</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Continuar sem IA</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Configurar</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Começar a estudar</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 de %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>Primeira sessão: %1 min, começando pelo que você já sabe</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>Não foi possível salvar a lista de provedores.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>parte</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Não foi possível salvar suas alterações: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>erro desconhecido</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Texto colado</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Prova</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Me testar primeiro, depois preencher as lacunas</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>O melhor para memorizar, um pouco mais difícil no começo</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Uma explicação clara primeiro</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Depois praticar</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Ver resolvido, depois a teoria</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Direto para os exercícios</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Aprender fazendo, explicações quando eu travar</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Escrever o que eu sei</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quizzes</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Explicar em voz alta</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Exercícios resolvidos</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Provas antigas</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Fazer perguntas</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Ler explicações</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Direto ao ponto</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Encorajador</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Me faça pensar</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Faz perguntas antes de explicar</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Me cobre</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Exigente, mantém você no ritmo</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 min + 5 de pausa</translation>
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
        <translation>Provas</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Encontrado em %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n apresentação de slides</numerusform>
            <numerusform>%n apresentações de slides</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n simulado</numerusform>
            <numerusform>%n simulados</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gravação</numerusform>
            <numerusform>%n gravações</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%1% de 5 h</translation>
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
        <translation>%1% de acertos</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>Sua previsão para %1 agora é %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>Nenhuma questão nesta sessão, então nada foi corrigido.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Nenhum padrão nos pontos perdidos desta vez.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>Nenhuma questão nesta sessão.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Nenhum erro. Mandou bem.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>flashcards</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Amanhã</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Em %n dia</numerusform>
            <numerusform>Em %n dias</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>Plano %1: usado %2% da janela de 5 horas</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 tokens, %2 em cache</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>extra</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>sem limite de tempo</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>de %1 planejados</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Conceitos</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 novos, %2 revisados</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Pontuação</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 de %2 pontos</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>sem questões</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>corrigido neste computador, sem tokens</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>dominado</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 de %2 · faltam %3</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Sem limite</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>Mais urgentes</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>Mais fracos</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Ainda não vistos</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Tudo</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Foco %1 min, pausa %2 min</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>flashcards não gastam tokens</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Não foi possível gravar o arquivo</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n matéria exportada</numerusform>
            <numerusform>%n matérias exportadas</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Não gravado: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Exportar aqui</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Escolha uma pasta neste computador.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Fazendo backup de %1 de %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>Não foi possível limpar as respostas salvas: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Cache limpo</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>A pasta de dados ainda não existe: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>Não foi possível atualizar o lembrete diário: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 min de foco</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 min de pausa</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%1%</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Abra um terminal para fazer login</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Conectado</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Login feito</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>Rodando</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Chave salva</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Precisa configurar</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Não instalado</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>via login do Claude Code</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>via login do Codex</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Usa os limites da sua conta Google</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Verificador rápido para questões fechadas</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Nenhuma chave ainda</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Chave terminada em %1</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>reserva quando o plano se esgota</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>usado para material privado</translation>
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
        <translation>%1 este mês</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>limite %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Os limites aparecem depois da primeira chamada</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>assinatura</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>local</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>Chave de API</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>menos tokens</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>melhores respostas</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>equilibrado</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>material privado fica local</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>Não foi possível salvar os provedores de IA: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>Não foi possível remover a chave do chaveiro.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>Não foi possível salvar a chave: nenhum chaveiro respondeu. Inicie o chaveiro do seu desktop (como o GNOME Keyring) e tente de novo.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>O provedor foi removido, mas a chave dele não pôde ser excluída do chaveiro.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>Gasto de %1 este mês. Assinaturas não contam.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>nenhum provedor pronto</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>cache</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Geral</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Perfis de estudo</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>Provedores de IA</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Dados</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Provedores</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Roteamento</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Montando o mapa…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Montando o mapa: parte %1 de %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Novo conceito</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>novo</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>hoje</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>amanhã</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>ontem</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>revisão %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · %3% de domínio</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Comparando com %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Documento</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Não foi possível salvar o arquivo</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Salvar como Markdown</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Escreva a data como ano-mês-dia, ex.: 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Escreva o horário como horas:minutos, ex.: 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>questões abertas</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Digite a nota como número, ex.: 7.5. A nota continua como estava.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Lendo…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Ainda não mapeado</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Mapeado</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Extraindo</translation>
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
        <translation>Adicionar arquivos ou pastas</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Arquivos da disciplina</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Todos os arquivos</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Lendo arquivos neste computador…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>A cópia do arquivo não está mais neste computador.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Não foi possível abrir o gerenciador de arquivos.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Sua versão substitui o que foi lido do arquivo. Depois mapeie de novo para atualizar os conceitos.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Este arquivo não pode ser importado: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Arquivo de matéria (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Não foi possível ler este link: escreva um endereço da web que comece com http:// ou https://.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Não foi possível ler este link: links com nome de usuário ou senha não são abertos.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Esta página não tem texto que possa ser lido.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Escrevendo: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Nota real</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Previsto</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Em</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Previsão</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Corrigida</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Data confirmada</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Conferir data</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>Excluir %1?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>nota desejada %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Não foi possível exportar a matéria: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>Não é um número: a nota continua como estava.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Plano de hoje à noite</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Igual ao sistema</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>Padrão do app</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>Não foi possível salvar o idioma: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>Nenhum texto encontrado nestes arquivos. Corrija a transcrição primeiro.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>Não foi possível desenhar as fórmulas deste texto; ele aparece como foi escrito.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>IA</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>Gasto com API este mês</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Tokens em cache</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Anotado</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Plano completo</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Nada planejado para hoje. Defina seus minutos por dia da semana no plano ou clique em Estudar agora para uma sessão livre.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Nenhuma prova ainda. Adicione na página de uma matéria.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Conectado. O roteador escolhe por tarefa.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Faça login no Claude Code ou adicione uma chave nas Configurações.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Abrir configurações</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>Adicionar sua primeira matéria</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Nome, provas e datas. Você pode adicionar várias provas por matéria.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Arrastar seu material</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Slides, PDFs, fotos, gravações, provas antigas. Lidos neste computador e mapeados uma vez pela IA.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Estudar</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Primeiro você tenta lembrar, depois só as lacunas são explicadas.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Próximas provas</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Nota real: %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Previsão: %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Precisa de mais dados</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>pausa após %1 min</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>%1 a mais que na semana passada</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>%1 a menos que na semana passada</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Igual à semana passada</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Flashcards para revisar</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Tudo em dia</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Esta semana</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Sequência</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Domínio: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>Sua prova de %1 é hoje.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>Sua prova de %1 é amanhã.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 dias para sua prova de %2.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Já é tarde.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Bom dia.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Boa tarde.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Boa noite.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Nada planejado para hoje.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>%1 é o que mais precisa de atenção.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>escreva o que você lembra</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>só o que faltou</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>explique com suas palavras</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>questões, corrigidas ponto a ponto</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>passo a passo, depois um sozinho</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>cronometrado, como a prova de verdade</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>pergunte o que quiser</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>seus erros</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>pausa</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>corrigida em %1</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Não conectado</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>Conectado: %1</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>Janela de 5 horas</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>reinício: %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>de</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Recorde: %n dia</numerusform>
            <numerusform>Recorde: %n dias</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hoje à noite é %n minuto.</numerusform>
            <numerusform>Hoje à noite são %n minutos.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hoje é %n minuto.</numerusform>
            <numerusform>Hoje são %n minutos.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Seu plano de hoje está pronto.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Você tem %n flashcard para revisar.</numerusform>
            <numerusform>Você tem %n flashcards para revisar.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 é daqui a %n dia.</numerusform>
            <numerusform>%1 é daqui a %n dias.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>Hora de estudar</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Carregando os números de hoje</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Boa sorte</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 dia</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 dias</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 dias</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 dias</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Quantos dias mostrar de uma vez</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizando…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Sincronizar com o Calendário</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Replanejar</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Últimas 12 semanas</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Previsão vs. nota real</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Nenhuma nota real ainda</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Depois da prova, registre sua nota para ver o quanto a previsão chegou perto.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Nenhum erro registrado ainda</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>Uso da IA por tarefa (60 dias)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Nenhuma chamada à IA ainda</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Minutos por dia da semana</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Semana de prova</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Nada mais para planejar</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>Dia de folga</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Plano atualizado</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>O acesso ao Calendário não foi permitido.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>%1 min nos dias úteis</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>seus minutos por dia da semana</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>%1 min nos fins de semana</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>seus minutos do fim de semana</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Feito com base em %1 e %2. Mude isso em Configurações › Perfis de estudo.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Dia da prova</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Véspera</translation>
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
        <translation>Diminuir</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Aumentar</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Tempo de sessão %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Frente do flashcard</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Verso do flashcard</translation>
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
        <translation>Prioridade: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Pague por token com uma chave de %1.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Pague por token (há um plano gratuito) com uma chave de %1.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Pronto · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>O servidor local não está rodando em %1</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>Cole uma chave de API de %1</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>recordar</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>explicação</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>explique você</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>exercício resolvido</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>simulado</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>chat com tutor</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>revisar erros</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>direto</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>amigável</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>socrático (devolve perguntas)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>coach (te cobra)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>mínimo</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>padrão</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>aprofundado</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>primeiro recordar, depois explicar</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>explicação primeiro</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>exemplos primeiro</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>direto aos exercícios</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 de domínio</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Praticar: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Aprender: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Revisão de flashcards</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Simulado: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Pronto: %n flashcard revisado.</numerusform>
            <numerusform>Pronto: %n flashcards revisados.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Preparando sua matéria</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>Preparando %1</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Li %n arquivo da pasta “%1” e montei um mapa. Corrija o que parecer errado. Você pode mudar tudo depois.</numerusform>
            <numerusform>Li %n arquivos da pasta “%1” e montei um mapa. Corrija o que parecer errado. Você pode mudar tudo depois.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Li %n arquivo da pasta “%1”. Nenhum mapa ainda: conecte uma IA e clique em Refazer mapa na página da matéria.</numerusform>
            <numerusform>Li %n arquivos da pasta “%1”. Nenhum mapa ainda: conecte uma IA e clique em Refazer mapa na página da matéria.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Li %n arquivo e montei um mapa. Corrija o que parecer errado. Você pode mudar tudo depois.</numerusform>
            <numerusform>Li %n arquivos e montei um mapa. Corrija o que parecer errado. Você pode mudar tudo depois.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Li %n arquivo. Nenhum mapa ainda: conecte uma IA e clique em Refazer mapa na página da matéria.</numerusform>
            <numerusform>Li %n arquivos. Nenhum mapa ainda: conecte uma IA e clique em Refazer mapa na página da matéria.</numerusform>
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
            <numerusform>%1, %n vinculado a gabarito</numerusform>
            <numerusform>%1, %n vinculados a gabaritos</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n anotação própria</numerusform>
            <numerusform>%n anotações próprias</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n outro arquivo</numerusform>
            <numerusform>%n outros arquivos</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n arquivo falhou: %1</numerusform>
            <numerusform>%n arquivos falharam, o primeiro: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por erros de conceito.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por erros factuais.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por respostas incompletas.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por erros de cálculo.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por erros de leitura do enunciado.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por erros de terminologia.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por descuido.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>A maior parte dos pontos perdidos foi por erros de estrutura.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas de conceito.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas sobre fatos.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas que pedem respostas completas.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas de cálculo.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas que exigem leitura atenta do enunciado.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas de terminologia.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas para treinar a atenção aos detalhes.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>Os próximos quizzes vão ter mais perguntas sobre a estrutura das respostas.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 min</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>Escolhidos: %1</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>O backup parou depois de %n matéria.</numerusform>
            <numerusform>O backup parou depois de %n matérias.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Não gravado: %1 e mais %2</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Não foi possível abrir o gerenciador de arquivos em %1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Roteamento: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Mapa pronto: %n tópico, %1</numerusform>
            <numerusform>Mapa pronto: %n tópicos, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n arquivo adicionado</numerusform>
            <numerusform>%n arquivos adicionados</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>Mapeado: %1</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 de %n arquivo</numerusform>
            <numerusform>%1 de %n arquivos</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>Matéria exportada: %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bloco adicionado ao calendário “Tolvi Study”</numerusform>
            <numerusform>%n blocos adicionados ao calendário “Tolvi Study”</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 planejados para %n matéria.</numerusform>
            <numerusform>%1 planejados em %n matérias.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 planejados para %n matéria até “%2” (%3).</numerusform>
            <numerusform>%1 planejados em %n matérias até “%2” (%3).</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Nenhum modelo conectado é bom o bastante para “%1”: é preciso qualidade %2 ou mais. Aumente a qualidade de um modelo em Configurações → Provedores de IA, ou adicione um modelo mais forte.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>O servidor em %1 recusou a chave salva</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>O servidor em %1 precisa de uma chave de API</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>O servidor em %1 respondeu %2</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>Não foi possível abrir o banco de dados de estudo: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>O Tolvi Study não conseguiu iniciar</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Chave removida do chaveiro</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>nenhum modelo atinge qualidade %1</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>O que você escreveu aqui ainda não foi verificado. Pressione Ctrl+Right de novo para pular.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>Nenhuma pergunta de quiz nesta sessão; sua recordação foi verificada.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Corrigindo suas respostas…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>corrigindo…</translation>
    </message>
</context>
</TS>
