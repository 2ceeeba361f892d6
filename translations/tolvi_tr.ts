<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>Hızlı not</translation>
    </message>
    <message id="A question for later, a test date, something to look up.">
        <source></source>
        <translation>Sonrası için bir soru, bir sınav tarihi, araştırılacak bir şey.</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Kapat</translation>
    </message>
    <message id="Type your note…">
        <source></source>
        <translation>Notunu yaz…</translation>
    </message>
    <message id="Subject">
        <source></source>
        <translation>Ders</translation>
    </message>
    <message id="Saved on this computer right away. No AI.">
        <source></source>
        <translation>Hemen bu bilgisayara kaydedilir. Yapay zekâ yok.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>İptal</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Kaydet</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ayarlar</translation>
    </message>
    <message id="Welcome">
        <source></source>
        <translation>Hoş geldin</translation>
    </message>
    <message id="Study session">
        <source></source>
        <translation>Çalışma oturumu</translation>
    </message>
    <message id="End session">
        <source></source>
        <translation>Oturumu bitir</translation>
    </message>
    <message id="Study now">
        <source></source>
        <translation>Şimdi çalış</translation>
    </message>
    <message id="New subject">
        <source></source>
        <translation>Yeni ders</translation>
    </message>
    <message id="Concept">
        <source></source>
        <translation>Kavram</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Kütüphane</translation>
    </message>
    <message id="Plan">
        <source></source>
        <translation>Plan</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>İlerleme</translation>
    </message>
    <message id="Mastery, forecasts against real grades, your mistakes and what the AI cost.">
        <source></source>
        <translation>Hakimiyet, gerçek notlara karşı tahminler, hataların ve yapay zekânın maliyeti.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Bugün</translation>
    </message>
    <message id="Search subjects, topics, concepts, materials and documents">
        <source></source>
        <translation>Ders, konu, kavram, materyal ve belge ara</translation>
    </message>
    <message id="Searching…">
        <source></source>
        <translation>Aranıyor…</translation>
    </message>
    <message id="Nothing found">
        <source></source>
        <translation>Hiçbir şey bulunamadı</translation>
    </message>
    <message id="move">
        <source></source>
        <translation>gezin</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>aç</translation>
    </message>
    <message id="close">
        <source></source>
        <translation>kapat</translation>
    </message>
    <message id="Recent searches">
        <source></source>
        <translation>Son aramalar</translation>
    </message>
    <message id="Clear">
        <source></source>
        <translation>Temizle</translation>
    </message>
    <message id="Search">
        <source></source>
        <translation>Ara</translation>
    </message>
    <message id="Subjects">
        <source></source>
        <translation>Dersler</translation>
    </message>
    <message id="New subject (Ctrl+N)">
        <source></source>
        <translation>Yeni ders (Ctrl+N)</translation>
    </message>
    <message id="No subjects yet. Press Ctrl+N to add the first one.">
        <source></source>
        <translation>Henüz ders yok. İlkini eklemek için Ctrl+N&apos;ye bas.</translation>
    </message>
    <message id="Quick capture (Ctrl+Shift+N)">
        <source></source>
        <translation>Hızlı not (Ctrl+Shift+N)</translation>
    </message>
    <message id="Settings (Ctrl+,)">
        <source></source>
        <translation>Ayarlar (Ctrl+,)</translation>
    </message>
    <message id="Show sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Kenar çubuğunu göster (Ctrl+Alt+S)</translation>
    </message>
    <message id="Hide sidebar (Ctrl+Alt+S)">
        <source></source>
        <translation>Kenar çubuğunu gizle (Ctrl+Alt+S)</translation>
    </message>
    <message id="no tokens">
        <source></source>
        <translation>token yok</translation>
    </message>
    <message id="More">
        <source></source>
        <translation>Artır</translation>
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
        <translation>Sen</translation>
    </message>
    <message id="Tutor">
        <source></source>
        <translation>Eğitmen</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="Hide answer">
        <source></source>
        <translation>Cevabı gizle</translation>
    </message>
    <message id="Show answer">
        <source></source>
        <translation>Cevabı göster</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Boşluk</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Devam</translation>
    </message>
    <message id="of the key points recalled">
        <source></source>
        <translation>ana noktayı hatırladın</translation>
    </message>
    <message id="Not quite right">
        <source></source>
        <translation>Tam değil</translation>
    </message>
    <message id="What you missed">
        <source></source>
        <translation>Atladıkların</translation>
    </message>
    <message id="You had these">
        <source></source>
        <translation>Bunları biliyordun</translation>
    </message>
    <message id="Hint used">
        <source></source>
        <translation>İpucu kullanıldı</translation>
    </message>
    <message id="Ask for a re-grade">
        <source></source>
        <translation>Yeniden değerlendirme iste</translation>
    </message>
    <message id="Why should this get more points?">
        <source></source>
        <translation>Bu neden daha fazla puan almalı?</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Sor</translation>
    </message>
    <message id="Looking again with a stronger model…">
        <source></source>
        <translation>Daha güçlü bir modelle yeniden bakılıyor…</translation>
    </message>
    <message id="No concepts in this block.">
        <source></source>
        <translation>Bu blokta kavram yok.</translation>
    </message>
    <message id="Build the map from your material first.">
        <source></source>
        <translation>Önce materyalinden haritayı oluştur.</translation>
    </message>
    <message id="Key points">
        <source></source>
        <translation>Ana noktalar</translation>
    </message>
    <message id="Recalled">
        <source></source>
        <translation>Hatırlandı</translation>
    </message>
    <message id="Not recalled yet">
        <source></source>
        <translation>Henüz hatırlanmadı</translation>
    </message>
    <message id="!">
        <source></source>
        <translation>!</translation>
    </message>
    <message id="Report wrong info">
        <source></source>
        <translation>Yanlış bilgiyi bildir</translation>
    </message>
    <message id="Explain differently">
        <source></source>
        <translation>Başka türlü açıkla</translation>
    </message>
    <message id="Choose files…">
        <source></source>
        <translation>Dosya seç…</translation>
    </message>
    <message id="Choose a folder…">
        <source></source>
        <translation>Klasör seç…</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Seç…</translation>
    </message>
    <message id="Back to it">
        <source></source>
        <translation>Devam edelim</translation>
    </message>
    <message id="Move up">
        <source></source>
        <translation>Yukarı taşı</translation>
    </message>
    <message id="Move down">
        <source></source>
        <translation>Aşağı taşı</translation>
    </message>
    <message id="Your answer">
        <source></source>
        <translation>Cevabın</translation>
    </message>
    <message id="Hint">
        <source></source>
        <translation>İpucu</translation>
    </message>
    <message id="Model answer">
        <source></source>
        <translation>Örnek cevap</translation>
    </message>
    <message id="Grading…">
        <source></source>
        <translation>Değerlendiriliyor…</translation>
    </message>
    <message id="No problem. This is the answer.">
        <source></source>
        <translation>Sorun değil. Cevap bu.</translation>
    </message>
    <message id="The correct option is marked above.">
        <source></source>
        <translation>Doğru seçenek yukarıda işaretli.</translation>
    </message>
    <message id="This answer isn't graded yet.">
        <source></source>
        <translation>Bu cevap henüz değerlendirilmedi.</translation>
    </message>
    <message id="Saved. It's graded with the next few answers, so you don't wait.">
        <source></source>
        <translation>Kaydedildi. Sonraki birkaç cevapla birlikte değerlendirilecek, beklemene gerek yok.</translation>
    </message>
    <message id="It is graded when you try again below.">
        <source></source>
        <translation>Aşağıda tekrar denediğinde değerlendirilecek.</translation>
    </message>
    <message id="Points and feedback appear here and in the list on the right.">
        <source></source>
        <translation>Puanlar ve geri bildirim burada ve sağdaki listede görünür.</translation>
    </message>
    <message id="Hide model answer">
        <source></source>
        <translation>Örnek cevabı gizle</translation>
    </message>
    <message id="Show model answer">
        <source></source>
        <translation>Örnek cevabı göster</translation>
    </message>
    <message id="I don't know">
        <source></source>
        <translation>Bilmiyorum</translation>
    </message>
    <message id="Submit">
        <source></source>
        <translation>Gönder</translation>
    </message>
    <message id="Grading per marking point…">
        <source></source>
        <translation>Puanlama ölçütlerine göre değerlendiriliyor…</translation>
    </message>
    <message id="Hand in and grade">
        <source></source>
        <translation>Teslim et ve değerlendir</translation>
    </message>
    <message id="Some answers couldn't be graded.">
        <source></source>
        <translation>Bazı cevaplar değerlendirilemedi.</translation>
    </message>
    <message id="Grading your open answers together…">
        <source></source>
        <translation>Açık uçlu cevapların birlikte değerlendiriliyor…</translation>
    </message>
    <message id="Start typing…">
        <source></source>
        <translation>Yazmaya başla…</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Durdur</translation>
    </message>
    <message id="Speak">
        <source></source>
        <translation>Konuş</translation>
    </message>
    <message id="I don't remember anything">
        <source></source>
        <translation>Hiçbir şey hatırlamıyorum</translation>
    </message>
    <message id="Check">
        <source></source>
        <translation>Kontrol et</translation>
    </message>
    <message id="Comparing with your material…">
        <source></source>
        <translation>Materyalinle karşılaştırılıyor…</translation>
    </message>
    <message id="No mistakes to review.">
        <source></source>
        <translation>Tekrar edilecek hata yok.</translation>
    </message>
    <message id="Nice. Questions you get wrong show up here later.">
        <source></source>
        <translation>Harika. Yanlış yaptığın sorular daha sonra burada görünür.</translation>
    </message>
    <message id="Thinking…">
        <source></source>
        <translation>Düşünüyor…</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Gönder</translation>
    </message>
    <message id="Done with chat">
        <source></source>
        <translation>Sohbeti bitir</translation>
    </message>
    <message id="Writing a worked problem…">
        <source></source>
        <translation>Çözümlü örnek yazılıyor…</translation>
    </message>
    <message id="Your attempt">
        <source></source>
        <translation>Senin denemen</translation>
    </message>
    <message id="Solve the 'Your turn' problem here…">
        <source></source>
        <translation>&quot;Sıra sende&quot; problemini burada çöz…</translation>
    </message>
    <message id="Checking your answer…">
        <source></source>
        <translation>Cevabın kontrol ediliyor…</translation>
    </message>
    <message id="Check my answer">
        <source></source>
        <translation>Cevabımı kontrol et</translation>
    </message>
    <message id="Connect an AI">
        <source></source>
        <translation>Yapay zekâ bağla</translation>
    </message>
    <message id="Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.">
        <source></source>
        <translation>Tolvi Study zaten ödediğin bir planı kullanır ve her iş için yeterince iyi olan en ucuz modeli seçer.</translation>
    </message>
    <message id="Check again">
        <source></source>
        <translation>Tekrar kontrol et</translation>
    </message>
    <message id="API keys and local models: Settings → AI providers">
        <source></source>
        <translation>API anahtarları ve yerel modeller: Ayarlar → Yapay zekâ sağlayıcıları</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Önceki ay</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Sonraki ay</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Ad</translation>
    </message>
    <message id="Date">
        <source></source>
        <translation>Tarih</translation>
    </message>
    <message id="Type">
        <source></source>
        <translation>Tür</translation>
    </message>
    <message id="Weight">
        <source></source>
        <translation>Ağırlık</translation>
    </message>
    <message id="Pass mark">
        <source></source>
        <translation>Geçme notu</translation>
    </message>
    <message id="Scale">
        <source></source>
        <translation>Not ölçeği</translation>
    </message>
    <message id="Languages">
        <source></source>
        <translation>Diller</translation>
    </message>
    <message id="You can change both later, and give each subject its own language.">
        <source></source>
        <translation>İkisini de sonra değiştirebilir, her derse kendi dilini verebilirsin.</translation>
    </message>
    <message id="App language">
        <source></source>
        <translation>Uygulama dili</translation>
    </message>
    <message id="Buttons and menus">
        <source></source>
        <translation>Düğmeler ve menüler</translation>
    </message>
    <message id="Study language">
        <source></source>
        <translation>Çalışma dili</translation>
    </message>
    <message id="What the AI explains and asks in, unless a subject says otherwise">
        <source></source>
        <translation>Bir ders aksini belirtmedikçe yapay zekânın açıklama yaptığı ve soru sorduğu dil</translation>
    </message>
    <message id="How do you learn best?">
        <source></source>
        <translation>En iyi nasıl öğrenirsin?</translation>
    </message>
    <message id="There's no wrong answer. This shapes every session; change it any time in Settings.">
        <source></source>
        <translation>Yanlış cevap yok. Bu, her oturumu şekillendirir; istediğin zaman Ayarlar&apos;dan değiştirebilirsin.</translation>
    </message>
    <message id="When you start something new, what helps most?">
        <source></source>
        <translation>Yeni bir şeye başlarken en çok ne işine yarar?</translation>
    </message>
    <message id="What do you like doing? Pick a few.">
        <source></source>
        <translation>Ne yapmaktan hoşlanırsın? Birkaç tane seç.</translation>
    </message>
    <message id="What makes it stick?">
        <source></source>
        <translation>Öğrendiklerin nasıl akılda kalır?</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Geri</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Şimdilik atla</translation>
    </message>
    <message id="How do you like it?">
        <source></source>
        <translation>Nasıl olsun?</translation>
    </message>
    <message id="How deep should explanations go?">
        <source></source>
        <translation>Açıklamalar ne kadar ayrıntılı olsun?</translation>
    </message>
    <message id="How should I talk to you?">
        <source></source>
        <translation>Seninle nasıl konuşayım?</translation>
    </message>
    <message id="How long can you focus in one go?">
        <source></source>
        <translation>Tek seferde ne kadar odaklanabilirsin?</translation>
    </message>
    <message id="How strict should grading be?">
        <source></source>
        <translation>Değerlendirme ne kadar sıkı olsun?</translation>
    </message>
    <message id="All set. Check this quickly.">
        <source></source>
        <translation>Her şey hazır. Hızlıca bir göz at.</translation>
    </message>
    <message id="Add another test">
        <source></source>
        <translation>Başka sınav ekle</translation>
    </message>
    <message id="No test found in the material. Add one so the plan knows the date.">
        <source></source>
        <translation>Materyalde sınav bulunamadı. Planın tarihi bilmesi için bir tane ekle.</translation>
    </message>
    <message id="Topics and concepts">
        <source></source>
        <translation>Konular ve kavramlar</translation>
    </message>
    <message id="Materials">
        <source></source>
        <translation>Materyaller</translation>
    </message>
    <message id="This takes a minute or two. Files are read on this computer; the AI reads each one only once.">
        <source></source>
        <translation>Bu bir iki dakika sürer. Dosyalar bu bilgisayarda okunur; yapay zekâ her birini yalnızca bir kez okur.</translation>
    </message>
    <message id="Reading your files on this computer">
        <source></source>
        <translation>Dosyaların bu bilgisayarda okunuyor</translation>
    </message>
    <message id="Finding the course and your test">
        <source></source>
        <translation>Ders ve sınavın bulunuyor</translation>
    </message>
    <message id="Building the map: topics, concepts, flashcards">
        <source></source>
        <translation>Harita oluşturuluyor: konular, kavramlar, bilgi kartları</translation>
    </message>
    <message id="Planning your days">
        <source></source>
        <translation>Günlerin planlanıyor</translation>
    </message>
    <message id="Skip and finish without AI">
        <source></source>
        <translation>Atla ve yapay zekâ olmadan bitir</translation>
    </message>
    <message id="Your first subject">
        <source></source>
        <translation>İlk dersin</translation>
    </message>
    <message id="Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.">
        <source></source>
        <translation>Elinde ne varsa bırak: slaytlar, alıştırmalar, eski sınavlar ve cevapları, ders izlencesi, notlar. Klasörün tamamı da olur. Dersi, sınavını ve sınavda neler olduğunu ben bulurum.</translation>
    </message>
    <message id="Subject name (optional, I can find it)">
        <source></source>
        <translation>Ders adı (isteğe bağlı, ben bulabilirim)</translation>
    </message>
    <message id="I know the test date">
        <source></source>
        <translation>Sınav tarihini biliyorum</translation>
    </message>
    <message id="Drop files or folders here, or click to choose">
        <source></source>
        <translation>Dosyaları veya klasörleri buraya bırak ya da seçmek için tıkla</translation>
    </message>
    <message id="PDF, PowerPoint, Word, text, photos of notes, recordings">
        <source></source>
        <translation>PDF, PowerPoint, Word, metin, not fotoğrafları, ses kayıtları</translation>
    </message>
    <message id="Or paste text">
        <source></source>
        <translation>Ya da metin yapıştır</translation>
    </message>
    <message id="Course info, exam rules, the text of your slides, notes…">
        <source></source>
        <translation>Ders bilgileri, sınav kuralları, slaytlarının metni, notlar…</translation>
    </message>
    <message id="Choose course files">
        <source></source>
        <translation>Ders dosyalarını seç</translation>
    </message>
    <message id="Study less, remember more.">
        <source></source>
        <translation>Daha az çalış, daha çok hatırla.</translation>
    </message>
    <message id="A few questions about how you learn, then drop in everything you have for one subject: slides, exercises, old exams, notes. Tolvi Study sets up the subject and your first test, and plans your days until then.">
        <source></source>
        <translation>Nasıl öğrendiğine dair birkaç soru, ardından bir ders için elindeki her şeyi bırak: slaytlar, alıştırmalar, eski sınavlar, notlar. Tolvi Study dersi ve ilk sınavını hazırlar, o güne kadar günlerini planlar.</translation>
    </message>
    <message id="Recall first, then only what you missed gets explained">
        <source></source>
        <translation>Önce hatırlama, sonra yalnızca atladıkların açıklanır</translation>
    </message>
    <message id="Whole folders at once, sorted by type and in course order">
        <source></source>
        <translation>Klasörlerin tamamı tek seferde, türe ve ders sırasına göre düzenli</translation>
    </message>
    <message id="Uses your Claude or ChatGPT plan, with as few tokens as possible">
        <source></source>
        <translation>Claude veya ChatGPT planını olabildiğince az token ile kullanır</translation>
    </message>
    <message id="Everything stays on this computer">
        <source></source>
        <translation>Her şey bu bilgisayarda kalır</translation>
    </message>
    <message id="This kind of block can't be shown in this version yet. Skip it to go on with the session.">
        <source></source>
        <translation>Bu tür bir blok bu sürümde henüz gösterilemiyor. Oturuma devam etmek için atla.</translation>
    </message>
    <message id="Skip this block">
        <source></source>
        <translation>Bu bloğu atla</translation>
    </message>
    <message id="Paused">
        <source></source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="Resume">
        <source></source>
        <translation>Devam et</translation>
    </message>
    <message id="Your subscription's usage limits, as reported with the last AI call">
        <source></source>
        <translation>Aboneliğinin kullanım limitleri, son yapay zekâ çağrısında bildirildiği şekliyle</translation>
    </message>
    <message id="Round done">
        <source></source>
        <translation>Tur tamamlandı</translation>
    </message>
    <message id="Keep going with the next most urgent concepts, or stop here and see your report.">
        <source></source>
        <translation>Sıradaki en acil kavramlarla devam et ya da burada dur ve raporuna bak.</translation>
    </message>
    <message id="Keep going">
        <source></source>
        <translation>Devam et</translation>
    </message>
    <message id="Pause">
        <source></source>
        <translation>Duraklat</translation>
    </message>
    <message id="Session done">
        <source></source>
        <translation>Oturum tamamlandı</translation>
    </message>
    <message id="Mistakes by type">
        <source></source>
        <translation>Türe göre hatalar</translation>
    </message>
    <message id="What comes back when">
        <source></source>
        <translation>Ne zaman ne tekrar gelecek</translation>
    </message>
    <message id="Nothing studied yet.">
        <source></source>
        <translation>Henüz çalışılan bir şey yok.</translation>
    </message>
    <message id="Keep going, 15 min">
        <source></source>
        <translation>15 dk daha devam et</translation>
    </message>
    <message id="Back to Today">
        <source></source>
        <translation>Bugün&apos;e dön</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profil</translation>
    </message>
    <message id="Duration">
        <source></source>
        <translation>Süre</translation>
    </message>
    <message id="No limit: keep going in rounds and stop whenever you like">
        <source></source>
        <translation>Süre sınırı yok: turlar halinde devam et, istediğin zaman dur</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Hedef</translation>
    </message>
    <message id="Optional, shown during the session">
        <source></source>
        <translation>İsteğe bağlı, oturum sırasında gösterilir</translation>
    </message>
    <message id="e.g. Get chapter 4 down cold">
        <source></source>
        <translation>ör. 4. bölümü tamamen oturt</translation>
    </message>
    <message id="Add a subject first.">
        <source></source>
        <translation>Önce bir ders ekle.</translation>
    </message>
    <message id="Scope">
        <source></source>
        <translation>Kapsam</translation>
    </message>
    <message id="Energy">
        <source></source>
        <translation>Enerji</translation>
    </message>
    <message id="Low = easier start, shorter focus blocks">
        <source></source>
        <translation>Düşük = daha kolay başlangıç, daha kısa odak blokları</translation>
    </message>
    <message id="Mode mix">
        <source></source>
        <translation>Yöntem karışımı</translation>
    </message>
    <message id="Leave empty to use your profile's favourites">
        <source></source>
        <translation>Profilindeki favorileri kullanmak için boş bırak</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Başla</translation>
    </message>
    <message id="Add a provider">
        <source></source>
        <translation>Sağlayıcı ekle</translation>
    </message>
    <message id="Added">
        <source></source>
        <translation>Eklendi</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Gizlilik</translation>
    </message>
    <message id="Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.">
        <source></source>
        <translation>Her şey bu bilgisayarda kalır. Tolvi sunucusu yok: bir görev için yalnızca gereken metin, görevi başlattığında seçtiğin yapay zekâya gider.</translation>
    </message>
    <message id="Read material with local models only">
        <source></source>
        <translation>Materyali yalnızca yerel modellerle oku</translation>
    </message>
    <message id="Ollama or LM Studio. Slower, fully private.">
        <source></source>
        <translation>Ollama veya LM Studio. Daha yavaş, tamamen gizli.</translation>
    </message>
    <message id="Your data">
        <source></source>
        <translation>Verilerin</translation>
    </message>
    <message id="Back up everything">
        <source></source>
        <translation>Her şeyi yedekle</translation>
    </message>
    <message id="One file per subject, with notes and grades">
        <source></source>
        <translation>Her ders için bir dosya, notlar ve puanlarla</translation>
    </message>
    <message id="Export…">
        <source></source>
        <translation>Dışa aktar…</translation>
    </message>
    <message id="Saved answers">
        <source></source>
        <translation>Kayıtlı cevaplar</translation>
    </message>
    <message id="Explanations are reused instead of asked again">
        <source></source>
        <translation>Açıklamalar yeniden sorulmak yerine tekrar kullanılır</translation>
    </message>
    <message id="Data folder">
        <source></source>
        <translation>Veri klasörü</translation>
    </message>
    <message id="Show in file manager">
        <source></source>
        <translation>Dosya yöneticisinde göster</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Dil</translation>
    </message>
    <message id="Used when a subject has no language of its own">
        <source></source>
        <translation>Bir dersin kendi dili yoksa kullanılır</translation>
    </message>
    <message id="Study screens in the course's language">
        <source></source>
        <translation>Çalışma ekranları dersin dilinde</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Görünüm</translation>
    </message>
    <message id="Theme">
        <source></source>
        <translation>Tema</translation>
    </message>
    <message id="System">
        <source></source>
        <translation>Sistem</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Açık</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Koyu</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Yazı boyutu</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Daha küçük</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Varsayılan</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Daha büyük</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Hatırlatıcılar</translation>
    </message>
    <message id="Daily reminder">
        <source></source>
        <translation>Günlük hatırlatıcı</translation>
    </message>
    <message id="Reminder hour">
        <source></source>
        <translation>Hatırlatma saati</translation>
    </message>
    <message id="Add study blocks to Calendar">
        <source></source>
        <translation>Çalışma bloklarını Takvim&apos;e ekle</translation>
    </message>
    <message id="How you learn">
        <source></source>
        <translation>Nasıl öğrendiğin</translation>
    </message>
    <message id="Start with">
        <source></source>
        <translation>Şununla başla</translation>
    </message>
    <message id="Pictures and graphs">
        <source></source>
        <translation>Resimler ve grafikler</translation>
    </message>
    <message id="A little more tokens per explanation">
        <source></source>
        <translation>Açıklama başına biraz daha fazla token</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Kapalı</translation>
    </message>
    <message id="When it helps">
        <source></source>
        <translation>Yararlı olduğunda</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Her zaman</translation>
    </message>
    <message id="Favourite methods">
        <source></source>
        <translation>Favori yöntemler</translation>
    </message>
    <message id="Explanations">
        <source></source>
        <translation>Açıklamalar</translation>
    </message>
    <message id="Detail">
        <source></source>
        <translation>Ayrıntı</translation>
    </message>
    <message id="Short">
        <source></source>
        <translation>Kısa</translation>
    </message>
    <message id="Normal">
        <source></source>
        <translation>Normal</translation>
    </message>
    <message id="In depth">
        <source></source>
        <translation>Derinlemesine</translation>
    </message>
    <message id="Tone">
        <source></source>
        <translation>Üslup</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Ekle</translation>
    </message>
    <message id="Examples">
        <source></source>
        <translation>Örnekler</translation>
    </message>
    <message id="Analogies">
        <source></source>
        <translation>Benzetmeler</translation>
    </message>
    <message id="Mnemonics">
        <source></source>
        <translation>Hafıza teknikleri</translation>
    </message>
    <message id="Checking your answers">
        <source></source>
        <translation>Cevaplarının kontrolü</translation>
    </message>
    <message id="Grading">
        <source></source>
        <translation>Değerlendirme</translation>
    </message>
    <message id="Lenient">
        <source></source>
        <translation>Hoşgörülü</translation>
    </message>
    <message id="Fair">
        <source></source>
        <translation>Adil</translation>
    </message>
    <message id="Like the real examiner">
        <source></source>
        <translation>Gerçek sınav hocası gibi</translation>
    </message>
    <message id="Hints">
        <source></source>
        <translation>İpuçları</translation>
    </message>
    <message id="No hints">
        <source></source>
        <translation>İpucu yok</translation>
    </message>
    <message id="When I ask">
        <source></source>
        <translation>İstediğimde</translation>
    </message>
    <message id="After a wrong try">
        <source></source>
        <translation>Yanlış bir denemeden sonra</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Genişletildi</translation>
    </message>
    <message id="Closed">
        <source></source>
        <translation>Daraltıldı</translation>
    </message>
    <message id="Focus and break">
        <source></source>
        <translation>Odak ve mola</translation>
    </message>
    <message id="Review">
        <source></source>
        <translation>Tekrar</translation>
    </message>
    <message id="Higher: cards come back sooner and you forget less, but more reviews">
        <source></source>
        <translation>Daha yüksek: kartlar daha erken geri gelir ve daha az unutursun, ama tekrar sayısı artar</translation>
    </message>
    <message id="New cards per day">
        <source></source>
        <translation>Günlük yeni kart</translation>
    </message>
    <message id="Spoken answers">
        <source></source>
        <translation>Sesli cevaplar</translation>
    </message>
    <message id="How forgiving grading is for filler words and misheard terms">
        <source></source>
        <translation>Dolgu sözcükleri ve yanlış duyulan terimler için değerlendirme ne kadar hoşgörülü</translation>
    </message>
    <message id="Use this one">
        <source></source>
        <translation>Bunu kullan</translation>
    </message>
    <message id="In use">
        <source></source>
        <translation>Kullanımda</translation>
    </message>
    <message id="Install">
        <source></source>
        <translation>Yükle</translation>
    </message>
    <message id="No cost">
        <source></source>
        <translation>Ücretsiz</translation>
    </message>
    <message id="Use %1">
        <source></source>
        <translation>Kullan: %1</translation>
    </message>
    <message id="Model id">
        <source></source>
        <translation>Model kimliği</translation>
    </message>
    <message id="Quality">
        <source></source>
        <translation>Kalite</translation>
    </message>
    <message id="In $">
        <source></source>
        <translation>Girdi $</translation>
    </message>
    <message id="Out $">
        <source></source>
        <translation>Çıktı $</translation>
    </message>
    <message id="%1 reads images">
        <source></source>
        <translation>%1 görselleri okur</translation>
    </message>
    <message id="Remove model">
        <source></source>
        <translation>Modeli kaldır</translation>
    </message>
    <message id="Use this provider">
        <source></source>
        <translation>Bu sağlayıcıyı kullan</translation>
    </message>
    <message id="CLI path (optional)">
        <source></source>
        <translation>CLI yolu (isteğe bağlı)</translation>
    </message>
    <message id="Base URL">
        <source></source>
        <translation>Temel URL</translation>
    </message>
    <message id="API key (stored in keyring)">
        <source></source>
        <translation>API anahtarı (anahtarlıkta saklanır)</translation>
    </message>
    <message id="Save key">
        <source></source>
        <translation>Anahtarı kaydet</translation>
    </message>
    <message id="Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.">
        <source></source>
        <translation>Modeller: kalite bir başlangıç tahminidir (1–10); yönlendirici bunu sonuçlarına göre ayarlar. Fiyatlar milyon token başına USD&apos;dir.</translation>
    </message>
    <message id="Add model">
        <source></source>
        <translation>Model ekle</translation>
    </message>
    <message id="Remove provider">
        <source></source>
        <translation>Sağlayıcıyı kaldır</translation>
    </message>
    <message id="Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.">
        <source></source>
        <translation>Tolvi her görev için yeterince iyi olan en ucuz modeli seçer. Önce abonelikler, sonra API anahtarları kullanılır.</translation>
    </message>
    <message id="Add provider">
        <source></source>
        <translation>Sağlayıcı ekle</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Kontrol ediliyor…</translation>
    </message>
    <message id="How models are picked">
        <source></source>
        <translation>Modeller nasıl seçilir</translation>
    </message>
    <message id="Fewer tokens or better answers">
        <source></source>
        <translation>Daha az token mı, daha iyi cevaplar mı</translation>
    </message>
    <message id="Fewer tokens">
        <source></source>
        <translation>Daha az token</translation>
    </message>
    <message id="Better answers">
        <source></source>
        <translation>Daha iyi cevaplar</translation>
    </message>
    <message id="Use my subscriptions first">
        <source></source>
        <translation>Önce aboneliklerimi kullan</translation>
    </message>
    <message id="Monthly limit for API keys">
        <source></source>
        <translation>API anahtarları için aylık limit</translation>
    </message>
    <message id="Which model does what">
        <source></source>
        <translation>Hangi model ne yapar</translation>
    </message>
    <message id="Right now each task would go to:">
        <source></source>
        <translation>Şu anda her görev buraya giderdi:</translation>
    </message>
    <message id="Recent AI calls">
        <source></source>
        <translation>Son yapay zekâ çağrıları</translation>
    </message>
    <message id="No calls yet">
        <source></source>
        <translation>Henüz çağrı yok</translation>
    </message>
    <message id="Close settings">
        <source></source>
        <translation>Ayarları kapat</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Kartı sil</translation>
    </message>
    <message id="Concept map">
        <source></source>
        <translation>Kavram haritası</translation>
    </message>
    <message id="Rebuild map">
        <source></source>
        <translation>Haritayı yenile</translation>
    </message>
    <message id="Reads new and changed files into topics, concepts and flashcards">
        <source></source>
        <translation>Yeni ve değişen dosyaları konulara, kavramlara ve bilgi kartlarına dönüştürür</translation>
    </message>
    <message id="Add concept">
        <source></source>
        <translation>Kavram ekle</translation>
    </message>
    <message id="New topic">
        <source></source>
        <translation>Yeni konu</translation>
    </message>
    <message id="Topic">
        <source></source>
        <translation>Konu</translation>
    </message>
    <message id="Mastery">
        <source></source>
        <translation>Hakimiyet</translation>
    </message>
    <message id="Priority">
        <source></source>
        <translation>Öncelik</translation>
    </message>
    <message id="No map yet. Add material, then press Rebuild map.">
        <source></source>
        <translation>Henüz harita yok. Materyal ekle, sonra Haritayı yenile&apos;ye bas.</translation>
    </message>
    <message id="Rename topic">
        <source></source>
        <translation>Konuyu yeniden adlandır</translation>
    </message>
    <message id="Explain">
        <source></source>
        <translation>Açıkla</translation>
    </message>
    <message id="Compare with…">
        <source></source>
        <translation>Şununla karşılaştır…</translation>
    </message>
    <message id="Worked problem">
        <source></source>
        <translation>Çözümlü örnek</translation>
    </message>
    <message id="Quiz me">
        <source></source>
        <translation>Beni sına</translation>
    </message>
    <message id="Key points: what every prompt treats as true">
        <source></source>
        <translation>Ana noktalar: her istemin doğru kabul ettiği bilgiler</translation>
    </message>
    <message id="Key point">
        <source></source>
        <translation>Ana nokta</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Kaldır</translation>
    </message>
    <message id="Add a key point">
        <source></source>
        <translation>Ana nokta ekle</translation>
    </message>
    <message id="Report wrong information">
        <source></source>
        <translation>Yanlış bilgiyi bildir</translation>
    </message>
    <message id="Your correction is sent with every prompt about this concept, and the model that got it wrong is trusted less.">
        <source></source>
        <translation>Düzeltmen bu kavramla ilgili her istemle birlikte gönderilir ve yanlış yapan modele daha az güvenilir.</translation>
    </message>
    <message id="What's wrong, and what's right?">
        <source></source>
        <translation>Yanlış olan ne, doğrusu ne?</translation>
    </message>
    <message id="Report">
        <source></source>
        <translation>Bildir</translation>
    </message>
    <message id="Notes">
        <source></source>
        <translation>Notlar</translation>
    </message>
    <message id="Your own notes">
        <source></source>
        <translation>Kendi notların</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Kart</translation>
    </message>
    <message id="Generated documents">
        <source></source>
        <translation>Oluşturulan belgeler</translation>
    </message>
    <message id="Make">
        <source></source>
        <translation>Oluştur</translation>
    </message>
    <message id="Build the concept map first: documents are made from it.">
        <source></source>
        <translation>Önce kavram haritasını oluştur: belgeler ondan hazırlanır.</translation>
    </message>
    <message id="Made so far">
        <source></source>
        <translation>Oluşturulanlar</translation>
    </message>
    <message id="Nothing yet">
        <source></source>
        <translation>Henüz bir şey yok</translation>
    </message>
    <message id="Made from your concept map, not the full files, so it's cheap.">
        <source></source>
        <translation>Tüm dosyalardan değil, kavram haritandan hazırlanır; bu yüzden ucuzdur.</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Sil</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopyala</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Bitti</translation>
    </message>
    <message id="Drop files or a folder to add them">
        <source></source>
        <translation>Eklemek için dosyaları veya bir klasörü bırak</translation>
    </message>
    <message id="Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.">
        <source></source>
        <translation>İç içe klasörler de olur: her şey türe ve ders sırasına göre düzenlenir. Bu bilgisayarda okunur; harita oluşturulana kadar hiçbir şey gönderilmez.</translation>
    </message>
    <message id="Test">
        <source></source>
        <translation>Sınav</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Saat</translation>
    </message>
    <message id="Minutes">
        <source></source>
        <translation>Dakika</translation>
    </message>
    <message id="Share of the final grade">
        <source></source>
        <translation>Dönem notundaki payı</translation>
    </message>
    <message id="Pass rule">
        <source></source>
        <translation>Geçme koşulu</translation>
    </message>
    <message id="e.g. ≥ 5.5, or each part ≥ 5">
        <source></source>
        <translation>ör. ≥ 5.5 ya da her bölüm ≥ 5</translation>
    </message>
    <message id="Allowed aids">
        <source></source>
        <translation>İzin verilen araçlar</translation>
    </message>
    <message id="Calculator, formula sheet, open book …">
        <source></source>
        <translation>Hesap makinesi, formül kâğıdı, açık kitap …</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Bütünleme</translation>
    </message>
    <message id="Topics">
        <source></source>
        <translation>Konular</translation>
    </message>
    <message id="None selected = the whole subject">
        <source></source>
        <translation>Hiçbiri seçilmezse = dersin tamamı</translation>
    </message>
    <message id="Your real grade">
        <source></source>
        <translation>Gerçek notun</translation>
    </message>
    <message id="After the exam: compare it with the forecast">
        <source></source>
        <translation>Sınavdan sonra: tahminle karşılaştır</translation>
    </message>
    <message id="e.g. 7.5">
        <source></source>
        <translation>ör. 7.5</translation>
    </message>
    <message id="Delete test">
        <source></source>
        <translation>Sınavı sil</translation>
    </message>
    <message id="Summaries, cheat sheets, study lists, mind maps and more, across all subjects.">
        <source></source>
        <translation>Özetler, kopya kâğıtları, çalışma listeleri, zihin haritaları ve daha fazlası, tüm dersler için.</translation>
    </message>
    <message id="Nothing generated yet">
        <source></source>
        <translation>Henüz oluşturulan bir şey yok</translation>
    </message>
    <message id="Open a subject → Generated.">
        <source></source>
        <translation>Bir ders aç → Oluşturulan belgeler.</translation>
    </message>
    <message id="Fix transcription">
        <source></source>
        <translation>Transkripsiyonu düzelt</translation>
    </message>
    <message id="Restore original">
        <source></source>
        <translation>Orijinali geri yükle</translation>
    </message>
    <message id="Unlink">
        <source></source>
        <translation>Bağlantıyı kaldır</translation>
    </message>
    <message id="Fix transcription…">
        <source></source>
        <translation>Transkripsiyonu düzelt…</translation>
    </message>
    <message id="Map again">
        <source></source>
        <translation>Yeniden haritala</translation>
    </message>
    <message id="Build map from this file">
        <source></source>
        <translation>Bu dosyadan harita oluştur</translation>
    </message>
    <message id="Link to…">
        <source></source>
        <translation>Şuna bağla…</translation>
    </message>
    <message id="Show original">
        <source></source>
        <translation>Orijinali göster</translation>
    </message>
    <message id="Failed">
        <source></source>
        <translation>Başarısız</translation>
    </message>
    <message id="Paste text or link">
        <source></source>
        <translation>Metin veya bağlantı yapıştır</translation>
    </message>
    <message id="Name, e.g. Statistics 2">
        <source></source>
        <translation>Ad, ör. İstatistik 2</translation>
    </message>
    <message id="First test on">
        <source></source>
        <translation>İlk sınav tarihi</translation>
    </message>
    <message id="Import shared subject…">
        <source></source>
        <translation>Paylaşılan dersi içe aktar…</translation>
    </message>
    <message id="Importing…">
        <source></source>
        <translation>İçe aktarılıyor…</translation>
    </message>
    <message id="Create">
        <source></source>
        <translation>Oluştur</translation>
    </message>
    <message id="Add text or a web page">
        <source></source>
        <translation>Metin veya web sayfası ekle</translation>
    </message>
    <message id="Title">
        <source></source>
        <translation>Başlık</translation>
    </message>
    <message id="https://… (optional)">
        <source></source>
        <translation>https://… (isteğe bağlı)</translation>
    </message>
    <message id="Link">
        <source></source>
        <translation>Bağlantı</translation>
    </message>
    <message id="Or paste text here">
        <source></source>
        <translation>Ya da metni buraya yapıştır</translation>
    </message>
    <message id="Reading the page…">
        <source></source>
        <translation>Sayfa okunuyor…</translation>
    </message>
    <message id="Preview">
        <source></source>
        <translation>Önizleme</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Düzenle</translation>
    </message>
    <message id="Markdown">
        <source></source>
        <translation>Markdown</translation>
    </message>
    <message id="Study this">
        <source></source>
        <translation>Bunu çalış</translation>
    </message>
    <message id="Export for classmates…">
        <source></source>
        <translation>Sınıf arkadaşların için dışa aktar…</translation>
    </message>
    <message id="Subject settings">
        <source></source>
        <translation>Ders ayarları</translation>
    </message>
    <message id="More actions">
        <source></source>
        <translation>Diğer işlemler</translation>
    </message>
    <message id="Add test">
        <source></source>
        <translation>Sınav ekle</translation>
    </message>
    <message id="Full backup…">
        <source></source>
        <translation>Tam yedek…</translation>
    </message>
    <message id="Unarchive">
        <source></source>
        <translation>Arşivden çıkar</translation>
    </message>
    <message id="Archive">
        <source></source>
        <translation>Arşivle</translation>
    </message>
    <message id="Delete subject…">
        <source></source>
        <translation>Dersi sil…</translation>
    </message>
    <message id="Its tests, map, cards and material go with it. This can't be undone.">
        <source></source>
        <translation>Sınavları, haritası, kartları ve materyali de silinir. Bu geri alınamaz.</translation>
    </message>
    <message id="Delete subject">
        <source></source>
        <translation>Dersi sil</translation>
    </message>
    <message id="Course code">
        <source></source>
        <translation>Ders kodu</translation>
    </message>
    <message id="Term">
        <source></source>
        <translation>Dönem</translation>
    </message>
    <message id="e.g. Year 2, block 3">
        <source></source>
        <translation>ör. 2. sınıf, 3. blok</translation>
    </message>
    <message id="Language of the material and the AI's answers. Empty = app default.">
        <source></source>
        <translation>Materyalin ve yapay zekâ cevaplarının dili. Boş = uygulama varsayılanı.</translation>
    </message>
    <message id="Grade scale">
        <source></source>
        <translation>Not ölçeği</translation>
    </message>
    <message id="pass">
        <source></source>
        <translation>geçme</translation>
    </message>
    <message id="Pass grade">
        <source></source>
        <translation>Geçme notu</translation>
    </message>
    <message id="Target grade">
        <source></source>
        <translation>Hedef not</translation>
    </message>
    <message id="Colour">
        <source></source>
        <translation>Renk</translation>
    </message>
    <message id="Share with classmates">
        <source></source>
        <translation>Sınıf arkadaşlarınla paylaş</translation>
    </message>
    <message id="Map, flashcards, tests and generated material. Your answers, notes and grades stay here.">
        <source></source>
        <translation>Harita, bilgi kartları, sınavlar ve oluşturulan materyal. Cevapların, notların ve puanların burada kalır.</translation>
    </message>
    <message id="Rename…">
        <source></source>
        <translation>Yeniden adlandır…</translation>
    </message>
    <message id="Study this topic">
        <source></source>
        <translation>Bu konuyu çalış</translation>
    </message>
    <message id="Delete topic">
        <source></source>
        <translation>Konuyu sil</translation>
    </message>
    <message id="Restart to apply">
        <source></source>
        <translation>Uygulamak için yeniden başlat</translation>
    </message>
    <message id="Search (Ctrl+K)">
        <source></source>
        <translation>Ara (Ctrl+K)</translation>
    </message>
    <message id="Detect file type">
        <source></source>
        <translation>Dosya türünü belirle</translation>
    </message>
    <message id="Build concept map">
        <source></source>
        <translation>Kavram haritası oluştur</translation>
    </message>
    <message id="Make flashcards">
        <source></source>
        <translation>Bilgi kartları oluştur</translation>
    </message>
    <message id="Compare">
        <source></source>
        <translation>Karşılaştır</translation>
    </message>
    <message id="Recall: fill gaps">
        <source></source>
        <translation>Hatırlama: boşlukları doldur</translation>
    </message>
    <message id="Check explanation">
        <source></source>
        <translation>Açıklamayı kontrol et</translation>
    </message>
    <message id="Write quiz">
        <source></source>
        <translation>Quiz yaz</translation>
    </message>
    <message id="Grade answer">
        <source></source>
        <translation>Cevabı değerlendir</translation>
    </message>
    <message id="Re-grade">
        <source></source>
        <translation>Yeniden değerlendir</translation>
    </message>
    <message id="Practice exam">
        <source></source>
        <translation>Deneme sınavı</translation>
    </message>
    <message id="Tutor chat">
        <source></source>
        <translation>Eğitmenle sohbet</translation>
    </message>
    <message id="Generate material">
        <source></source>
        <translation>Materyal oluştur</translation>
    </message>
    <message id="Session report">
        <source></source>
        <translation>Oturum raporu</translation>
    </message>
    <message id="Read image">
        <source></source>
        <translation>Görseli oku</translation>
    </message>
    <message id="Set up subject">
        <source></source>
        <translation>Dersi hazırla</translation>
    </message>
    <message id="Uses the Claude Code app on this computer and your Pro or Max plan. Install it, run `claude` once and log in.">
        <source></source>
        <translation>Bu bilgisayardaki Claude Code uygulamasını ve Pro veya Max planını kullanır. Yükle, bir kez `claude` çalıştır ve giriş yap.</translation>
    </message>
    <message id="Uses the Codex CLI and your ChatGPT plan. Install with `npm i -g @openai/codex`, then run `codex login`.">
        <source></source>
        <translation>Codex CLI&apos;ı ve ChatGPT planını kullanır. `npm i -g @openai/codex` ile yükle, sonra `codex login` çalıştır.</translation>
    </message>
    <message id="Uses the Gemini CLI and your Google account. Install with `npm i -g @google/gemini-cli`, run `gemini` once and log in.">
        <source></source>
        <translation>Gemini CLI&apos;ı ve Google hesabını kullanır. `npm i -g @google/gemini-cli` ile yükle, bir kez `gemini` çalıştır ve giriş yap.</translation>
    </message>
    <message id="OpenAI, OpenRouter, Groq, Mistral, DeepSeek, or a local Ollama / LM Studio server.">
        <source></source>
        <translation>OpenAI, OpenRouter, Groq, Mistral, DeepSeek ya da yerel bir Ollama / LM Studio sunucusu.</translation>
    </message>
    <message id="Very fast yes/no and choice decisions. It can't write text, so Tolvi Study only uses it to check short answers and fill-in-the-blank instantly; everything else goes to your other providers. Key from ">
        <source></source>
        <translation>Çok hızlı evet/hayır ve seçim kararları. Metin yazamaz, bu yüzden Tolvi Study onu yalnızca kısa cevapları ve boşluk doldurmayı anında kontrol etmek için kullanır; geri kalan her şey diğer sağlayıcılarına gider. Anahtarı şuradan al: </translation>
    </message>
    <message id="%1 isn't installed on this computer.">
        <source></source>
        <translation>%1 bu bilgisayarda yüklü değil.</translation>
    </message>
    <message id="%1 isn't logged in.">
        <source></source>
        <translation>%1 ile giriş yapılmamış.</translation>
    </message>
    <message id="The provider answered %1: ">
        <source></source>
        <translation>Sağlayıcının yanıtı %1: </translation>
    </message>
    <message id="The AI's answer couldn't be read: ">
        <source></source>
        <translation>Yapay zekânın cevabı okunamadı: </translation>
    </message>
    <message id="it was empty.">
        <source></source>
        <translation>boştu.</translation>
    </message>
    <message id="No AI provider is connected. Open Settings → AI providers.">
        <source></source>
        <translation>Bağlı bir yapay zekâ sağlayıcısı yok. Ayarlar → Yapay zekâ sağlayıcıları&apos;nı aç.</translation>
    </message>
    <message id="This month's AI cost limit is reached. Raise it in Settings, or use a subscription or a local model.">
        <source></source>
        <translation>Bu ayın yapay zekâ harcama limitine ulaşıldı. Ayarlar&apos;dan yükselt ya da bir abonelik veya yerel model kullan.</translation>
    </message>
    <message id="Cancelled.">
        <source></source>
        <translation>İptal edildi.</translation>
    </message>
    <message id="%1 ended without an answer.">
        <source></source>
        <translation>%1 cevap vermeden sonlandı.</translation>
    </message>
    <message id="Claude Code isn't installed. Run: npm i -g @anthropic-ai/claude-code">
        <source></source>
        <translation>Claude Code yüklü değil. Çalıştır: npm i -g @anthropic-ai/claude-code</translation>
    </message>
    <message id="Installed, not logged in. Run `claude` in a terminal and log in.">
        <source></source>
        <translation>Yüklü, ama giriş yapılmamış. Bir terminalde `claude` çalıştır ve giriş yap.</translation>
    </message>
    <message id="Claude Code exited with %1">
        <source></source>
        <translation>Claude Code %1 koduyla çıktı</translation>
    </message>
    <message id="Claude Code error">
        <source></source>
        <translation>Claude Code hatası</translation>
    </message>
    <message id="Codex CLI isn't installed. Run: npm i -g @openai/codex">
        <source></source>
        <translation>Codex CLI yüklü değil. Çalıştır: npm i -g @openai/codex</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Hazır</translation>
    </message>
    <message id="Installed, not logged in. Run `codex login`.">
        <source></source>
        <translation>Yüklü, ama giriş yapılmamış. `codex login` çalıştır.</translation>
    </message>
    <message id="Gemini CLI isn't installed. Run: npm i -g @google/gemini-cli">
        <source></source>
        <translation>Gemini CLI yüklü değil. Çalıştır: npm i -g @google/gemini-cli</translation>
    </message>
    <message id="Installed, not logged in. Run `gemini` once and sign in.">
        <source></source>
        <translation>Yüklü, ama giriş yapılmamış. Bir kez `gemini` çalıştır ve oturum aç.</translation>
    </message>
    <message id="Local server is running">
        <source></source>
        <translation>Yerel sunucu çalışıyor</translation>
    </message>
    <message id="Key saved in keyring">
        <source></source>
        <translation>Anahtar anahtarlıkta kayıtlı</translation>
    </message>
    <message id="Paste an API key">
        <source></source>
        <translation>Bir API anahtarı yapıştır</translation>
    </message>
    <message id="The model declined this request.">
        <source></source>
        <translation>Model bu isteği reddetti.</translation>
    </message>
    <message id="An AI provider that isn't on this computer is only reached over https, so that the key and your course text aren't sent in the clear. Change the address to begin with https://.">
        <source></source>
        <translation>Bu bilgisayarda olmayan bir yapay zekâ sağlayıcısına yalnızca https üzerinden bağlanılır; böylece anahtar ve ders metnin açık şekilde gönderilmez. Adresi https:// ile başlayacak şekilde değiştir.</translation>
    </message>
    <message id="Correct answer">
        <source></source>
        <translation>Doğru cevap</translation>
    </message>
    <message id="Key saved · used for quick answer checks">
        <source></source>
        <translation>Anahtar kayıtlı · hızlı cevap kontrolü için kullanılır</translation>
    </message>
    <message id="Oru only answers yes/no and choice questions; it can't write text.">
        <source></source>
        <translation>Oru yalnızca evet/hayır ve seçmeli soruları yanıtlar; metin yazamaz.</translation>
    </message>
    <message id="No terminal program was found. Install one (for example xterm), or run this in a terminal yourself: ">
        <source></source>
        <translation>Terminal programı bulunamadı. Bir tane yükle (örneğin xterm) ya da bunu kendin bir terminalde çalıştır: </translation>
    </message>
    <message id="The terminal couldn't be started: ">
        <source></source>
        <translation>Terminal başlatılamadı: </translation>
    </message>
    <message id="Working…">
        <source></source>
        <translation>Çalışıyor…</translation>
    </message>
    <message id="The study store could not be saved.">
        <source></source>
        <translation>Çalışma verileri kaydedilemedi.</translation>
    </message>
    <message id="No subject">
        <source></source>
        <translation>Ders yok</translation>
    </message>
    <message id="Couldn't save the note: %1">
        <source></source>
        <translation>Not kaydedilemedi: %1</translation>
    </message>
    <message id="%n results" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n sonuç</numerusform>
        </translation>
    </message>
    <message id="test today">
        <source></source>
        <translation>sınav bugün</translation>
    </message>
    <message id="test in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>sınava %n gün var</numerusform>
        </translation>
    </message>
    <message id="Runs on this computer, so it costs no AI tokens.">
        <source></source>
        <translation>Bu bilgisayarda çalışır, bu yüzden yapay zekâ tokeni harcamaz.</translation>
    </message>
    <message id="A name or title in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Bu ders dosyasındaki bir ad veya başlık %1 karakterden uzundu; sığması için kısaltıldı.</translation>
    </message>
    <message id="%1 names or titles in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>Bu ders dosyasındaki %1 ad veya başlık %2 karakterden uzundu; sığmaları için kısaltıldı.</translation>
    </message>
    <message id="A key point in this subject file was longer than %1 characters; it was cut to fit.">
        <source></source>
        <translation>Bu ders dosyasındaki bir ana nokta %1 karakterden uzundu; sığması için kısaltıldı.</translation>
    </message>
    <message id="%1 key points in this subject file were longer than %2 characters; they were cut to fit.">
        <source></source>
        <translation>Bu ders dosyasındaki %1 ana nokta %2 karakterden uzundu; sığmaları için kısaltıldı.</translation>
    </message>
    <message id="A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.">
        <source></source>
        <translation>Bu ders dosyasındaki uzun bir metin (bir özet, notlar, bir kart veya bir belge) sığması için kısaltıldı.</translation>
    </message>
    <message id="%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.">
        <source></source>
        <translation>Bu ders dosyasındaki %1 uzun metin (özetler, notlar, kartlar veya belgeler) sığmaları için kısaltıldı.</translation>
    </message>
    <message id="No microphone was found.">
        <source></source>
        <translation>Mikrofon bulunamadı.</translation>
    </message>
    <message id="The microphone couldn't be started.">
        <source></source>
        <translation>Mikrofon başlatılamadı.</translation>
    </message>
    <message id="Speech recognition isn't available for this language.">
        <source></source>
        <translation>Bu dil için konuşma tanıma kullanılamıyor.</translation>
    </message>
    <message id="The folder couldn't be created.">
        <source></source>
        <translation>Klasör oluşturulamadı.</translation>
    </message>
    <message id="This file couldn't be read.">
        <source></source>
        <translation>Bu dosya okunamadı.</translation>
    </message>
    <message id="The file couldn't be copied into the material folder: ">
        <source></source>
        <translation>Dosya materyal klasörüne kopyalanamadı: </translation>
    </message>
    <message id="Reading %1 of %2: %3">
        <source></source>
        <translation>Okunuyor (%1/%2): %3</translation>
    </message>
    <message id="The document couldn't be opened because it isn't in the correct format.">
        <source></source>
        <translation>Belge doğru biçimde olmadığı için açılamadı.</translation>
    </message>
    <message id="This is an old-format Word document, which can't be read here. Save it as .docx and add it again.">
        <source></source>
        <translation>Bu eski biçimli bir Word belgesi ve burada okunamıyor. .docx olarak kaydedip yeniden ekle.</translation>
    </message>
    <message id="The file couldn't be opened: ">
        <source></source>
        <translation>Dosya açılamadı: </translation>
    </message>
    <message id="%n minutes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message id="%n seconds" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message id="%n scanned pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n taranmış sayfa</numerusform>
        </translation>
    </message>
    <message id="Text recognition stopped at its limit of %1 per document">
        <source></source>
        <translation>Metin tanıma belge başına %1 sınırında durdu</translation>
    </message>
    <message id="page %1 wasn't read">
        <source></source>
        <translation>%1. sayfa okunamadı</translation>
    </message>
    <message id="%1 pages weren't read: %2">
        <source></source>
        <translation>%1 sayfa okunamadı: %2</translation>
    </message>
    <message id="This PDF couldn't be opened. It may be damaged or protected with a password.">
        <source></source>
        <translation>Bu PDF açılamadı. Hasarlı ya da parola korumalı olabilir.</translation>
    </message>
    <message id="The image couldn't be read: ">
        <source></source>
        <translation>Görsel okunamadı: </translation>
    </message>
    <message id="The image couldn't be read for text recognition.">
        <source></source>
        <translation>Görsel, metin tanıma için okunamadı.</translation>
    </message>
    <message id="Text recognition isn't available: no recognition languages are installed.">
        <source></source>
        <translation>Metin tanıma kullanılamıyor: yüklü tanıma dili yok.</translation>
    </message>
    <message id="Text recognition failed on this image.">
        <source></source>
        <translation>Bu görselde metin tanıma başarısız oldu.</translation>
    </message>
    <message id="The recording couldn't be read.">
        <source></source>
        <translation>Kayıt okunamadı.</translation>
    </message>
    <message id="The recording has no sound that can be read.">
        <source></source>
        <translation>Kayıtta okunabilecek bir ses yok.</translation>
    </message>
    <message id="Speech recognition isn't available. No speech model was found.">
        <source></source>
        <translation>Konuşma tanıma kullanılamıyor. Konuşma modeli bulunamadı.</translation>
    </message>
    <message id="This page couldn't be read: ">
        <source></source>
        <translation>Bu sayfa okunamadı: </translation>
    </message>
    <message id="Only web addresses that begin with http:// or https:// can be read.">
        <source></source>
        <translation>Yalnızca http:// veya https:// ile başlayan web adresleri okunabilir.</translation>
    </message>
    <message id="The page is too large to read (more than 20 MB).">
        <source></source>
        <translation>Sayfa okunamayacak kadar büyük (20 MB&apos;tan fazla).</translation>
    </message>
    <message id="The page couldn't be loaded: the server answered with status %1.">
        <source></source>
        <translation>Sayfa yüklenemedi: sunucu %1 durum koduyla yanıt verdi.</translation>
    </message>
    <message id="The page couldn't be loaded: it took too long to answer.">
        <source></source>
        <translation>Sayfa yüklenemedi: yanıt çok uzun sürdü.</translation>
    </message>
    <message id="The page couldn't be loaded: ">
        <source></source>
        <translation>Sayfa yüklenemedi: </translation>
    </message>
    <message id="The file unpacks to more data than can be read safely.">
        <source></source>
        <translation>Dosya açıldığında güvenle okunabilecekten fazla veri içeriyor.</translation>
    </message>
    <message id="The file is damaged and couldn't be read.">
        <source></source>
        <translation>Dosya hasarlı ve okunamadı.</translation>
    </message>
    <message id="The file holds too many parts to be read safely.">
        <source></source>
        <translation>Dosya güvenle okunamayacak kadar çok parça içeriyor.</translation>
    </message>
    <message id="Multiple choice">
        <source></source>
        <translation>Çoktan seçmeli</translation>
    </message>
    <message id="Multiple answers">
        <source></source>
        <translation>Çok cevaplı</translation>
    </message>
    <message id="True / false">
        <source></source>
        <translation>Doğru / yanlış</translation>
    </message>
    <message id="Fill in the blank">
        <source></source>
        <translation>Boşluk doldurma</translation>
    </message>
    <message id="Short answer">
        <source></source>
        <translation>Kısa cevap</translation>
    </message>
    <message id="Open question">
        <source></source>
        <translation>Açık uçlu soru</translation>
    </message>
    <message id="Matching">
        <source></source>
        <translation>Eşleştirme</translation>
    </message>
    <message id="Put in order">
        <source></source>
        <translation>Sıralama</translation>
    </message>
    <message id="Calculation">
        <source></source>
        <translation>Hesaplama</translation>
    </message>
    <message id="Find the mistake">
        <source></source>
        <translation>Hatayı bul</translation>
    </message>
    <message id="Case">
        <source></source>
        <translation>Vaka</translation>
    </message>
    <message id="Recall">
        <source></source>
        <translation>Hatırlama</translation>
    </message>
    <message id="Learn">
        <source></source>
        <translation>Öğren</translation>
    </message>
    <message id="Explain back">
        <source></source>
        <translation>Geri anlat</translation>
    </message>
    <message id="Quiz">
        <source></source>
        <translation>Quiz</translation>
    </message>
    <message id="Flashcards">
        <source></source>
        <translation>Bilgi kartları</translation>
    </message>
    <message id="Review mistakes">
        <source></source>
        <translation>Hataları tekrar et</translation>
    </message>
    <message id="Break">
        <source></source>
        <translation>Mola</translation>
    </message>
    <message id="Slides">
        <source></source>
        <translation>Slaytlar</translation>
    </message>
    <message id="Lecture notes">
        <source></source>
        <translation>Ders notları</translation>
    </message>
    <message id="Textbook">
        <source></source>
        <translation>Ders kitabı</translation>
    </message>
    <message id="Summary">
        <source></source>
        <translation>Özet</translation>
    </message>
    <message id="Answer key">
        <source></source>
        <translation>Cevap anahtarı</translation>
    </message>
    <message id="Assignment">
        <source></source>
        <translation>Ödev</translation>
    </message>
    <message id="Own notes">
        <source></source>
        <translation>Kişisel notlar</translation>
    </message>
    <message id="Photo / scan">
        <source></source>
        <translation>Fotoğraf / tarama</translation>
    </message>
    <message id="Audio">
        <source></source>
        <translation>Ses</translation>
    </message>
    <message id="Video">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Web page">
        <source></source>
        <translation>Web sayfası</translation>
    </message>
    <message id="Course guide">
        <source></source>
        <translation>Ders izlencesi</translation>
    </message>
    <message id="Other">
        <source></source>
        <translation>Diğer</translation>
    </message>
    <message id="Direct">
        <source></source>
        <translation>Doğrudan</translation>
    </message>
    <message id="Friendly">
        <source></source>
        <translation>Samimi</translation>
    </message>
    <message id="Socratic (asks back)">
        <source></source>
        <translation>Sokratik (soruyla cevap verir)</translation>
    </message>
    <message id="Coach (pushes you)">
        <source></source>
        <translation>Koç (seni zorlar)</translation>
    </message>
    <message id="Brief">
        <source></source>
        <translation>Kısa</translation>
    </message>
    <message id="Standard">
        <source></source>
        <translation>Standart</translation>
    </message>
    <message id="Deep">
        <source></source>
        <translation>Derin</translation>
    </message>
    <message id="Recall first, then explain">
        <source></source>
        <translation>Önce hatırlama, sonra açıklama</translation>
    </message>
    <message id="Explanation first">
        <source></source>
        <translation>Önce açıklama</translation>
    </message>
    <message id="Examples first">
        <source></source>
        <translation>Önce örnekler</translation>
    </message>
    <message id="Straight to problems">
        <source></source>
        <translation>Doğrudan problemlere</translation>
    </message>
    <message id="Cheat sheet">
        <source></source>
        <translation>Kopya kâğıdı</translation>
    </message>
    <message id="Study list">
        <source></source>
        <translation>Çalışma listesi</translation>
    </message>
    <message id="Mind map">
        <source></source>
        <translation>Zihin haritası</translation>
    </message>
    <message id="Glossary">
        <source></source>
        <translation>Sözlükçe</translation>
    </message>
    <message id="Formula sheet">
        <source></source>
        <translation>Formül kâğıdı</translation>
    </message>
    <message id="Timeline">
        <source></source>
        <translation>Zaman çizelgesi</translation>
    </message>
    <message id="Comparison table">
        <source></source>
        <translation>Karşılaştırma tablosu</translation>
    </message>
    <message id="Written exam">
        <source></source>
        <translation>Yazılı sınav</translation>
    </message>
    <message id="Oral exam">
        <source></source>
        <translation>Sözlü sınav</translation>
    </message>
    <message id="Practical">
        <source></source>
        <translation>Uygulama sınavı</translation>
    </message>
    <message id="Essay">
        <source></source>
        <translation>Kompozisyon</translation>
    </message>
    <message id="Take-home">
        <source></source>
        <translation>Evde sınav</translation>
    </message>
    <message id="Presentation">
        <source></source>
        <translation>Sunum</translation>
    </message>
    <message id="Auto">
        <source></source>
        <translation>Otomatik</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Atla</translation>
    </message>
    <message id="Low">
        <source></source>
        <translation>Düşük</translation>
    </message>
    <message id="High">
        <source></source>
        <translation>Yüksek</translation>
    </message>
    <message id="Must-know">
        <source></source>
        <translation>Mutlaka bilinmeli</translation>
    </message>
    <message id="Misunderstood concept">
        <source></source>
        <translation>Yanlış anlaşılan kavram</translation>
    </message>
    <message id="Wrong fact">
        <source></source>
        <translation>Yanlış bilgi</translation>
    </message>
    <message id="Incomplete">
        <source></source>
        <translation>Eksik</translation>
    </message>
    <message id="Calculation mistake">
        <source></source>
        <translation>Hesap hatası</translation>
    </message>
    <message id="Misread the question">
        <source></source>
        <translation>Soruyu yanlış okuma</translation>
    </message>
    <message id="Wrong term">
        <source></source>
        <translation>Yanlış terim</translation>
    </message>
    <message id="Careless slip">
        <source></source>
        <translation>Dikkatsizlik</translation>
    </message>
    <message id="Weak structure">
        <source></source>
        <translation>Zayıf yapı</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>yazılı</translation>
    </message>
    <message id="multiple choice">
        <source></source>
        <translation>çoktan seçmeli</translation>
    </message>
    <message id="oral">
        <source></source>
        <translation>sözlü</translation>
    </message>
    <message id="practical">
        <source></source>
        <translation>uygulama</translation>
    </message>
    <message id="essay">
        <source></source>
        <translation>kompozisyon</translation>
    </message>
    <message id="take-home">
        <source></source>
        <translation>evde</translation>
    </message>
    <message id="presentation">
        <source></source>
        <translation>sunum</translation>
    </message>
    <message id="assignment">
        <source></source>
        <translation>ödev</translation>
    </message>
    <message id="Facts">
        <source></source>
        <translation>Bilgi</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Okuma</translation>
    </message>
    <message id="Terminology">
        <source></source>
        <translation>Terminoloji</translation>
    </message>
    <message id="Careless">
        <source></source>
        <translation>Dikkatsizlik</translation>
    </message>
    <message id="Structure">
        <source></source>
        <translation>Yapı</translation>
    </message>
    <message id="The study database can't be opened because its folder can't be written: %1">
        <source></source>
        <translation>Çalışma veritabanı açılamıyor çünkü klasörüne yazılamıyor: %1</translation>
    </message>
    <message id="The study database can't be opened because it is read-only: %1">
        <source></source>
        <translation>Çalışma veritabanı salt okunur olduğu için açılamıyor: %1</translation>
    </message>
    <message id="The study database can't be opened because %1 is a folder, not a file.">
        <source></source>
        <translation>Çalışma veritabanı açılamıyor çünkü %1 bir dosya değil, klasör.</translation>
    </message>
    <message id="The study database can't be opened because %1 is a link to %2, which doesn't exist.">
        <source></source>
        <translation>Çalışma veritabanı açılamıyor çünkü %1, var olmayan %2 konumuna bir bağlantı.</translation>
    </message>
    <message id="The disk is full. Free some space on this computer and try again.">
        <source></source>
        <translation>Disk dolu. Bu bilgisayarda biraz yer aç ve tekrar dene.</translation>
    </message>
    <message id="Another copy of Tolvi Study is using the study database. Close it and try again.">
        <source></source>
        <translation>Tolvi Study&apos;nin başka bir kopyası çalışma veritabanını kullanıyor. Onu kapat ve tekrar dene.</translation>
    </message>
    <message id="Another program is using the study database. Close it and try again.">
        <source></source>
        <translation>Başka bir program çalışma veritabanını kullanıyor. Onu kapat ve tekrar dene.</translation>
    </message>
    <message id="mentions “%1”">
        <source></source>
        <translation>“%1” geçiyor</translation>
    </message>
    <message id="%n characters" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n karakter</numerusform>
        </translation>
    </message>
    <message id="%1k characters">
        <source></source>
        <translation>%1 bin karakter</translation>
    </message>
    <message id="%n topics" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n konu</numerusform>
        </translation>
    </message>
    <message id="%n concepts" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n kavram</numerusform>
        </translation>
    </message>
    <message id="%n blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n blok</numerusform>
        </translation>
    </message>
    <message id="%n more blocks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n blok daha</numerusform>
        </translation>
    </message>
    <message id="All subjects">
        <source></source>
        <translation>Tüm dersler</translation>
    </message>
    <message id="%n cards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message id="made %1">
        <source></source>
        <translation>%1 oluşturuldu</translation>
    </message>
    <message id="The study data could not be saved: something you changed was deleted by another program at the same time.">
        <source></source>
        <translation>Çalışma verileri kaydedilemedi: değiştirdiğin bir şey aynı anda başka bir program tarafından silindi.</translation>
    </message>
    <message id="The study data could not be saved: another program changed the same thing at the same time.">
        <source></source>
        <translation>Çalışma verileri kaydedilemedi: başka bir program aynı anda aynı şeyi değiştirdi.</translation>
    </message>
    <message id="Regular">
        <source></source>
        <translation>Düzenli</translation>
    </message>
    <message id="Exam tomorrow">
        <source></source>
        <translation>Yarın sınav</translation>
    </message>
    <message id="For studying over weeks: full explanations, and cards come back just before you'd forget them.">
        <source></source>
        <translation>Haftalara yayılan çalışma için: tam açıklamalar, kartlar da tam unutmak üzereyken geri gelir.</translation>
    </message>
    <message id="For the night before an exam: short, exam-style practice on what matters most, fewer explanations.">
        <source></source>
        <translation>Sınavdan önceki gece için: en önemli konularda kısa, sınav tarzı alıştırmalar, daha az açıklama.</translation>
    </message>
    <message id="No concepts in this block yet. Build the map from your material first.">
        <source></source>
        <translation>Bu blokta henüz kavram yok. Önce materyalinden haritayı oluştur.</translation>
    </message>
    <message id="Again">
        <source></source>
        <translation>Tekrar</translation>
    </message>
    <message id="Hard">
        <source></source>
        <translation>Zor</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>İyi</translation>
    </message>
    <message id="Easy">
        <source></source>
        <translation>Kolay</translation>
    </message>
    <message id="%1 left · %2 done">
        <source></source>
        <translation>%1 kaldı · %2 bitti</translation>
    </message>
    <message id="No cards due here.">
        <source></source>
        <translation>Burada tekrarı gelen kart yok.</translation>
    </message>
    <message id="Flashcards are scheduled on this computer and cost no tokens.">
        <source></source>
        <translation>Bilgi kartları bu bilgisayarda planlanır ve token harcamaz.</translation>
    </message>
    <message id="Re-graded: %1">
        <source></source>
        <translation>Yeniden değerlendirildi: %1</translation>
    </message>
    <message id="You recalled %1 of %2 key points. This covers the other %3.">
        <source></source>
        <translation>%2 ana noktanın %1 tanesini hatırladın. Bu açıklama kalan %3 tanesini ele alıyor.</translation>
    </message>
    <message id="Explained with your profile: %1, %2 depth, %3 tone.">
        <source></source>
        <translation>Profiline göre açıklandı: %1, ayrıntı: %2, üslup: %3.</translation>
    </message>
    <message id="Last block">
        <source></source>
        <translation>Son blok</translation>
    </message>
    <message id="Next:">
        <source></source>
        <translation>Sıradaki:</translation>
    </message>
    <message id="%1 due">
        <source></source>
        <translation>%1 tekrar bekliyor</translation>
    </message>
    <message id="Next concept">
        <source></source>
        <translation>Sonraki kavram</translation>
    </message>
    <message id="Explaining ">
        <source></source>
        <translation>Açıklanıyor: </translation>
    </message>
    <message id="Stopped before the explanation was written.">
        <source></source>
        <translation>Açıklama yazılmadan durduruldu.</translation>
    </message>
    <message id="Break's over.">
        <source></source>
        <translation>Mola bitti.</translation>
    </message>
    <message id="Stand up, drink water, look at something far away. No phone.">
        <source></source>
        <translation>Kalk, su iç, uzaklara bak. Telefon yok.</translation>
    </message>
    <message id="Question %1 of %2">
        <source></source>
        <translation>Soru %1 / %2</translation>
    </message>
    <message id="%1 point">
        <source></source>
        <translation>%1 puan</translation>
    </message>
    <message id="%1 points">
        <source></source>
        <translation>%1 puan</translation>
    </message>
    <message id="True">
        <source></source>
        <translation>Doğru</translation>
    </message>
    <message id="False">
        <source></source>
        <translation>Yanlış</translation>
    </message>
    <message id="Answer, with steps if you like">
        <source></source>
        <translation>Cevap, istersen adımlarıyla</translation>
    </message>
    <message id="Write your answer as you would on the exam…">
        <source></source>
        <translation>Cevabını sınavdaymış gibi yaz…</translation>
    </message>
    <message id="What's the mistake, and what should it be?">
        <source></source>
        <translation>Hata ne ve doğrusu ne olmalı?</translation>
    </message>
    <message id="Next question">
        <source></source>
        <translation>Sonraki soru</translation>
    </message>
    <message id="%1 is solid for now.">
        <source></source>
        <translation>%1 şimdilik sağlam.</translation>
    </message>
    <message id="%1 comes back tomorrow, so it sticks.">
        <source></source>
        <translation>%1 yarın tekrar gelecek, böylece akılda kalır.</translation>
    </message>
    <message id="Skipped">
        <source></source>
        <translation>Atlandı</translation>
    </message>
    <message id="Writing a practice exam in your exam's format…">
        <source></source>
        <translation>Sınavının formatında bir deneme sınavı yazılıyor…</translation>
    </message>
    <message id="Writing questions…">
        <source></source>
        <translation>Sorular yazılıyor…</translation>
    </message>
    <message id="%1 of %n questions graded" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1 / %n soru değerlendirildi</numerusform>
        </translation>
    </message>
    <message id="Answered">
        <source></source>
        <translation>Cevaplandı</translation>
    </message>
    <message id="This exam">
        <source></source>
        <translation>Bu sınav</translation>
    </message>
    <message id="This quiz">
        <source></source>
        <translation>Bu quiz</translation>
    </message>
    <message id="Everything is graded together when you hand in.">
        <source></source>
        <translation>Teslim ettiğinde her şey birlikte değerlendirilir.</translation>
    </message>
    <message id="Answers are graded a few at a time in the background, so you never wait.">
        <source></source>
        <translation>Cevaplar arka planda birkaçar birkaçar değerlendirilir, hiç beklemezsin.</translation>
    </message>
    <message id="Time left %1:%2">
        <source></source>
        <translation>Kalan süre %1:%2</translation>
    </message>
    <message id="Explain it in your own words, as if to a classmate who missed the lecture.">
        <source></source>
        <translation>Dersi kaçırmış bir sınıf arkadaşına anlatır gibi kendi sözlerinle açıkla.</translation>
    </message>
    <message id="Write or say everything you remember. Don't look anything up. You'll only get explanations for what's missing.">
        <source></source>
        <translation>Hatırladığın her şeyi yaz ya da söyle. Hiçbir şeye bakma. Yalnızca eksik kalanlar için açıklama alacaksın.</translation>
    </message>
    <message id="You got this wrong %1× before. Try again.">
        <source></source>
        <translation>Bunu daha önce %1× yanlış yaptın. Tekrar dene.</translation>
    </message>
    <message id="Ask anything about %1…">
        <source></source>
        <translation>%1 hakkında her şeyi sor…</translation>
    </message>
    <message id="this topic">
        <source></source>
        <translation>bu konu</translation>
    </message>
    <message id="No concept in this block.">
        <source></source>
        <translation>Bu blokta kavram yok.</translation>
    </message>
    <message id="Stopped before the problem was written.">
        <source></source>
        <translation>Problem yazılmadan durduruldu.</translation>
    </message>
    <message id="Couldn't check right now.">
        <source></source>
        <translation>Şu anda kontrol edilemedi.</translation>
    </message>
    <message id="Log in">
        <source></source>
        <translation>Giriş yap</translation>
    </message>
    <message id="Written, open questions">
        <source></source>
        <translation>Yazılı, açık uçlu sorular</translation>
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
        <translation>Başlayalım</translation>
    </message>
    <message id="Continue without AI">
        <source></source>
        <translation>Yapay zekâ olmadan devam et</translation>
    </message>
    <message id="Set it up">
        <source></source>
        <translation>Kur</translation>
    </message>
    <message id="Start studying">
        <source></source>
        <translation>Çalışmaya başla</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 / %2</translation>
    </message>
    <message id="First session: %1 min, starting with what you already know">
        <source></source>
        <translation>İlk oturum: %1 dk, zaten bildiklerinden başlayarak</translation>
    </message>
    <message id="The provider list couldn't be saved.">
        <source></source>
        <translation>Sağlayıcı listesi kaydedilemedi.</translation>
    </message>
    <message id="%n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message id="part">
        <source></source>
        <translation>bölüm</translation>
    </message>
    <message id="Couldn't save your changes: ">
        <source></source>
        <translation>Değişikliklerin kaydedilemedi: </translation>
    </message>
    <message id="unknown error">
        <source></source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message id="Pasted text">
        <source></source>
        <translation>Yapıştırılan metin</translation>
    </message>
    <message id="Exam">
        <source></source>
        <translation>Sınav</translation>
    </message>
    <message id="Test myself first, then fill the gaps">
        <source></source>
        <translation>Önce kendimi sınarım, sonra eksikleri kapatırım</translation>
    </message>
    <message id="Strongest for remembering, a bit harder at first">
        <source></source>
        <translation>Akılda tutmak için en etkilisi, başta biraz daha zor</translation>
    </message>
    <message id="A clear explanation first">
        <source></source>
        <translation>Önce net bir açıklama</translation>
    </message>
    <message id="Then practise">
        <source></source>
        <translation>Sonra alıştırma</translation>
    </message>
    <message id="See it worked out, then the theory">
        <source></source>
        <translation>Önce çözülmüş hâlini gör, sonra teoriyi</translation>
    </message>
    <message id="Straight into problems">
        <source></source>
        <translation>Doğrudan problemlere</translation>
    </message>
    <message id="Learn by doing, explanations when stuck">
        <source></source>
        <translation>Yaparak öğren, takılınca açıklama</translation>
    </message>
    <message id="Writing down what I know">
        <source></source>
        <translation>Bildiklerimi yazmak</translation>
    </message>
    <message id="Quizzes">
        <source></source>
        <translation>Quizler</translation>
    </message>
    <message id="Explaining it out loud">
        <source></source>
        <translation>Sesli anlatmak</translation>
    </message>
    <message id="Worked problems">
        <source></source>
        <translation>Çözümlü örnekler</translation>
    </message>
    <message id="Old exams">
        <source></source>
        <translation>Eski sınavlar</translation>
    </message>
    <message id="Asking questions">
        <source></source>
        <translation>Soru sormak</translation>
    </message>
    <message id="Reading explanations">
        <source></source>
        <translation>Açıklama okumak</translation>
    </message>
    <message id="Straight to the point">
        <source></source>
        <translation>Lafı dolandırmadan</translation>
    </message>
    <message id="Encouraging">
        <source></source>
        <translation>Cesaretlendirici</translation>
    </message>
    <message id="Make me think">
        <source></source>
        <translation>Beni düşündür</translation>
    </message>
    <message id="Asks questions back before explaining">
        <source></source>
        <translation>Açıklamadan önce soruyla karşılık verir</translation>
    </message>
    <message id="Push me">
        <source></source>
        <translation>Beni zorla</translation>
    </message>
    <message id="Strict, keeps you going">
        <source></source>
        <translation>Sıkı, seni tempoda tutar</translation>
    </message>
    <message id="25 min + 5 break">
        <source></source>
        <translation>25 dk + 5 mola</translation>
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
        <translation>Sınavlar</translation>
    </message>
    <message id="Found in %1">
        <source></source>
        <translation>Bulunduğu yer: %1</translation>
    </message>
    <message id="%n slide decks" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n slayt sunumu</numerusform>
        </translation>
    </message>
    <message id="%n practice exams" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n deneme sınavı</numerusform>
        </translation>
    </message>
    <message id="%n recordings" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n kayıt</numerusform>
        </translation>
    </message>
    <message id="%1% of 5 h">
        <source></source>
        <translation>%%1 / 5 sa</translation>
    </message>
    <message id="%1 min">
        <source></source>
        <translation>%1 dk</translation>
    </message>
    <message id="%1 h">
        <source></source>
        <translation>%1 sa</translation>
    </message>
    <message id="%1 h %2 min">
        <source></source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message id="%1% right">
        <source></source>
        <translation>%%1 doğru</translation>
    </message>
    <message id="Your %1 forecast is now %2.">
        <source></source>
        <translation>%1 için tahminin artık %2.</translation>
    </message>
    <message id="No questions this session, so nothing was graded.">
        <source></source>
        <translation>Bu oturumda soru yoktu, bu yüzden hiçbir şey değerlendirilmedi.</translation>
    </message>
    <message id="No pattern in the lost points this time.">
        <source></source>
        <translation>Bu sefer kaybedilen puanlarda bir örüntü yok.</translation>
    </message>
    <message id="No questions this session.">
        <source></source>
        <translation>Bu oturumda soru yoktu.</translation>
    </message>
    <message id="No mistakes. Nice.">
        <source></source>
        <translation>Hiç hata yok. Harika.</translation>
    </message>
    <message id="flashcards">
        <source></source>
        <translation>bilgi kartları</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Yarın</translation>
    </message>
    <message id="In %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gün sonra</numerusform>
        </translation>
    </message>
    <message id="%1 plan: %2% of the 5-hour window used">
        <source></source>
        <translation>%1 planı: 5 saatlik pencerede kullanım %%2</translation>
    </message>
    <message id="%1 tokens, %2 cached">
        <source></source>
        <translation>%1 token, %2 önbellekten</translation>
    </message>
    <message id="extra">
        <source></source>
        <translation>ek</translation>
    </message>
    <message id="no time limit">
        <source></source>
        <translation>süre sınırı yok</translation>
    </message>
    <message id="of %1 planned">
        <source></source>
        <translation>planlanan %1 dakikadan</translation>
    </message>
    <message id="Concepts">
        <source></source>
        <translation>Kavramlar</translation>
    </message>
    <message id="%1 new, %2 reviewed">
        <source></source>
        <translation>%1 yeni, %2 tekrar edildi</translation>
    </message>
    <message id="Score">
        <source></source>
        <translation>Puan</translation>
    </message>
    <message id="%1 of %2 points">
        <source></source>
        <translation>%1 / %2 puan</translation>
    </message>
    <message id="no questions">
        <source></source>
        <translation>soru yok</translation>
    </message>
    <message id="graded on this computer, no tokens">
        <source></source>
        <translation>bu bilgisayarda değerlendirildi, token yok</translation>
    </message>
    <message id="mastered">
        <source></source>
        <translation>öğrenildi</translation>
    </message>
    <message id="%1 of %2 · %3 left">
        <source></source>
        <translation>%1 / %2 · %3 kaldı</translation>
    </message>
    <message id="No limit">
        <source></source>
        <translation>Sınır yok</translation>
    </message>
    <message id="Most urgent">
        <source></source>
        <translation>En acil</translation>
    </message>
    <message id="Weakest">
        <source></source>
        <translation>En zayıf</translation>
    </message>
    <message id="Not seen yet">
        <source></source>
        <translation>Henüz görülmemiş</translation>
    </message>
    <message id="Everything">
        <source></source>
        <translation>Hepsi</translation>
    </message>
    <message id="Focus %1 min, break %2 min">
        <source></source>
        <translation>Odak %1 dk, mola %2 dk</translation>
    </message>
    <message id="flashcards cost no tokens">
        <source></source>
        <translation>kartlar token harcamaz</translation>
    </message>
    <message id="Couldn't write the file">
        <source></source>
        <translation>Dosya yazılamadı</translation>
    </message>
    <message id="Exported %n subjects" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ders dışa aktarıldı</numerusform>
        </translation>
    </message>
    <message id="Not written: %1">
        <source></source>
        <translation>Yazılamadı: %1</translation>
    </message>
    <message id="Export here">
        <source></source>
        <translation>Buraya dışa aktar</translation>
    </message>
    <message id="Choose a folder on this computer.">
        <source></source>
        <translation>Bu bilgisayarda bir klasör seç.</translation>
    </message>
    <message id="Backing up %1 of %2…">
        <source></source>
        <translation>Yedekleniyor: %1 / %2…</translation>
    </message>
    <message id="Couldn't clear the saved answers: ">
        <source></source>
        <translation>Kayıtlı cevaplar temizlenemedi: </translation>
    </message>
    <message id="Cache cleared">
        <source></source>
        <translation>Önbellek temizlendi</translation>
    </message>
    <message id="The data folder isn't there yet: ">
        <source></source>
        <translation>Veri klasörü henüz yok: </translation>
    </message>
    <message id="%1:00">
        <source></source>
        <translation>%1:00</translation>
    </message>
    <message id="Couldn't update the daily reminder: ">
        <source></source>
        <translation>Günlük hatırlatıcı güncellenemedi: </translation>
    </message>
    <message id="%1 min focus">
        <source></source>
        <translation>%1 dk odak</translation>
    </message>
    <message id="%1 min break">
        <source></source>
        <translation>%1 dk mola</translation>
    </message>
    <message id="%1%">
        <source></source>
        <translation>%%1</translation>
    </message>
    <message id="Open a terminal to log in">
        <source></source>
        <translation>Giriş yapmak için terminal aç</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Bağlı</translation>
    </message>
    <message id="Logged in">
        <source></source>
        <translation>Giriş yapıldı</translation>
    </message>
    <message id="Running">
        <source></source>
        <translation>Çalışıyor</translation>
    </message>
    <message id="Key saved">
        <source></source>
        <translation>Anahtar kayıtlı</translation>
    </message>
    <message id="Needs setup">
        <source></source>
        <translation>Kurulum gerekli</translation>
    </message>
    <message id="Not installed">
        <source></source>
        <translation>Yüklü değil</translation>
    </message>
    <message id="via Claude Code login">
        <source></source>
        <translation>Claude Code girişiyle</translation>
    </message>
    <message id="via Codex login">
        <source></source>
        <translation>Codex girişiyle</translation>
    </message>
    <message id="Uses your Google account limits">
        <source></source>
        <translation>Google hesabının limitlerini kullanır</translation>
    </message>
    <message id="Fast checker for closed questions">
        <source></source>
        <translation>Kapalı uçlu sorular için hızlı denetleyici</translation>
    </message>
    <message id="No key yet">
        <source></source>
        <translation>Henüz anahtar yok</translation>
    </message>
    <message id="Key ending %1">
        <source></source>
        <translation>Sonu %1 ile biten anahtar</translation>
    </message>
    <message id="fallback when the plan is used up">
        <source></source>
        <translation>plan bittiğinde yedek</translation>
    </message>
    <message id="used for private material">
        <source></source>
        <translation>gizli materyal için kullanılır</translation>
    </message>
    <message id="5 h">
        <source></source>
        <translation>5 sa</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Hafta</translation>
    </message>
    <message id="%1 this month">
        <source></source>
        <translation>bu ay %1</translation>
    </message>
    <message id="cap %1">
        <source></source>
        <translation>sınır %1</translation>
    </message>
    <message id="Limits show after the first call">
        <source></source>
        <translation>Limitler ilk çağrıdan sonra görünür</translation>
    </message>
    <message id="subscription">
        <source></source>
        <translation>abonelik</translation>
    </message>
    <message id="local">
        <source></source>
        <translation>yerel</translation>
    </message>
    <message id="API key">
        <source></source>
        <translation>API anahtarı</translation>
    </message>
    <message id="fewest tokens">
        <source></source>
        <translation>en az token</translation>
    </message>
    <message id="best answers">
        <source></source>
        <translation>en iyi cevaplar</translation>
    </message>
    <message id="balanced">
        <source></source>
        <translation>dengeli</translation>
    </message>
    <message id="private material stays local">
        <source></source>
        <translation>gizli materyal yerelde kalır</translation>
    </message>
    <message id="Couldn't save the AI providers: the settings file can't be written.">
        <source></source>
        <translation>Yapay zekâ sağlayıcıları kaydedilemedi: ayar dosyasına yazılamıyor.</translation>
    </message>
    <message id="Couldn't remove the key from the keyring.">
        <source></source>
        <translation>Anahtar anahtarlıktan kaldırılamadı.</translation>
    </message>
    <message id="Couldn't save the key: no keyring answered. Start your desktop's keyring (such as GNOME Keyring) and try again.">
        <source></source>
        <translation>Anahtar kaydedilemedi: hiçbir anahtarlık yanıt vermedi. Masaüstünün anahtarlığını (örneğin GNOME Keyring) başlat ve tekrar dene.</translation>
    </message>
    <message id="The provider was removed, but its key couldn't be deleted from the keyring.">
        <source></source>
        <translation>Sağlayıcı kaldırıldı, ama anahtarı anahtarlıktan silinemedi.</translation>
    </message>
    <message id="Spent %1 this month. Subscriptions don't count.">
        <source></source>
        <translation>Bu ay %1 harcandı. Abonelikler sayılmaz.</translation>
    </message>
    <message id="no provider ready">
        <source></source>
        <translation>hazır sağlayıcı yok</translation>
    </message>
    <message id="cache">
        <source></source>
        <translation>önbellek</translation>
    </message>
    <message id="General">
        <source></source>
        <translation>Genel</translation>
    </message>
    <message id="Study profiles">
        <source></source>
        <translation>Çalışma profilleri</translation>
    </message>
    <message id="AI providers">
        <source></source>
        <translation>Yapay zekâ sağlayıcıları</translation>
    </message>
    <message id="Data">
        <source></source>
        <translation>Veriler</translation>
    </message>
    <message id="Providers">
        <source></source>
        <translation>Sağlayıcılar</translation>
    </message>
    <message id="Routing">
        <source></source>
        <translation>Yönlendirme</translation>
    </message>
    <message id="Building the map…">
        <source></source>
        <translation>Harita oluşturuluyor…</translation>
    </message>
    <message id="Building the map: part %1 of %2">
        <source></source>
        <translation>Harita oluşturuluyor: bölüm %1 / %2</translation>
    </message>
    <message id="New concept">
        <source></source>
        <translation>Yeni kavram</translation>
    </message>
    <message id="new">
        <source></source>
        <translation>yeni</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>bugün</translation>
    </message>
    <message id="tomorrow">
        <source></source>
        <translation>yarın</translation>
    </message>
    <message id="yesterday">
        <source></source>
        <translation>dün</translation>
    </message>
    <message id="in %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gün sonra</numerusform>
        </translation>
    </message>
    <message id="%n days ago" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message id="due %1">
        <source></source>
        <translation>tekrar: %1</translation>
    </message>
    <message id="%1 · %2 · %3% mastered">
        <source></source>
        <translation>%1 · %2 · %%3 öğrenildi</translation>
    </message>
    <message id="Comparing with %1…">
        <source></source>
        <translation>Karşılaştırılıyor: %1…</translation>
    </message>
    <message id="Document">
        <source></source>
        <translation>Belge</translation>
    </message>
    <message id="Couldn't save the file">
        <source></source>
        <translation>Dosya kaydedilemedi</translation>
    </message>
    <message id="Save as Markdown">
        <source></source>
        <translation>Markdown olarak kaydet</translation>
    </message>
    <message id="Markdown (*.md)">
        <source></source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message id="Write the date as year-month-day, e.g. 2025-06-03.">
        <source></source>
        <translation>Tarihi yıl-ay-gün olarak yaz, ör. 2025-06-03.</translation>
    </message>
    <message id="Write the time as hours:minutes, e.g. 09:00.">
        <source></source>
        <translation>Saati saat:dakika olarak yaz, ör. 09:00.</translation>
    </message>
    <message id="open questions">
        <source></source>
        <translation>açık uçlu sorular</translation>
    </message>
    <message id="%n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message id="Enter the grade as a number, e.g. 7.5. The grade stays as it was.">
        <source></source>
        <translation>Notu sayı olarak gir, ör. 7.5. Not olduğu gibi kalır.</translation>
    </message>
    <message id="Reading…">
        <source></source>
        <translation>Okunuyor…</translation>
    </message>
    <message id="Not mapped yet">
        <source></source>
        <translation>Henüz haritalanmadı</translation>
    </message>
    <message id="Mapped">
        <source></source>
        <translation>Haritalandı</translation>
    </message>
    <message id="Extracting">
        <source></source>
        <translation>Çıkarılıyor</translation>
    </message>
    <message id="linked to %1">
        <source></source>
        <translation>bağlı: %1</translation>
    </message>
    <message id="%n pages" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n sayfa</numerusform>
        </translation>
    </message>
    <message id="weight %1">
        <source></source>
        <translation>ağırlık %1</translation>
    </message>
    <message id="Add files or folders">
        <source></source>
        <translation>Dosya veya klasör ekle</translation>
    </message>
    <message id="Course files">
        <source></source>
        <translation>Ders dosyaları</translation>
    </message>
    <message id="All files">
        <source></source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message id="Reading files on this computer…">
        <source></source>
        <translation>Dosyalar bu bilgisayarda okunuyor…</translation>
    </message>
    <message id="The file's copy is no longer on this computer.">
        <source></source>
        <translation>Dosyanın kopyası artık bu bilgisayarda değil.</translation>
    </message>
    <message id="Couldn't open the file manager.">
        <source></source>
        <translation>Dosya yöneticisi açılamadı.</translation>
    </message>
    <message id="%1. Your version replaces what was read from the file. Map it again afterwards to update the concepts.">
        <source></source>
        <translation>%1. Senin sürümün dosyadan okunanın yerine geçer. Kavramları güncellemek için ardından yeniden haritala.</translation>
    </message>
    <message id="This file can't be imported: ">
        <source></source>
        <translation>Bu dosya içe aktarılamıyor: </translation>
    </message>
    <message id="Subject file (*.json)">
        <source></source>
        <translation>Ders dosyası (*.json)</translation>
    </message>
    <message id="This link can't be read: write a web address that begins with http:// or https://.">
        <source></source>
        <translation>Bu bağlantı okunamıyor: http:// veya https:// ile başlayan bir web adresi yaz.</translation>
    </message>
    <message id="This link can't be read: links with a user name or password aren't opened.">
        <source></source>
        <translation>Bu bağlantı okunamıyor: kullanıcı adı veya parola içeren bağlantılar açılmaz.</translation>
    </message>
    <message id="This page has no text that can be read.">
        <source></source>
        <translation>Bu sayfada okunabilecek metin yok.</translation>
    </message>
    <message id="Writing: %1…">
        <source></source>
        <translation>Yazılıyor: %1…</translation>
    </message>
    <message id="Real grade">
        <source></source>
        <translation>Gerçek not</translation>
    </message>
    <message id="Forecast was">
        <source></source>
        <translation>Tahmin şuydu</translation>
    </message>
    <message id="In">
        <source></source>
        <translation>Sınava</translation>
    </message>
    <message id="Forecast">
        <source></source>
        <translation>Tahmin</translation>
    </message>
    <message id="Graded">
        <source></source>
        <translation>Değerlendirildi</translation>
    </message>
    <message id="Date confirmed">
        <source></source>
        <translation>Tarih onaylandı</translation>
    </message>
    <message id="Check date">
        <source></source>
        <translation>Tarihi kontrol et</translation>
    </message>
    <message id="Delete %1?">
        <source></source>
        <translation>%1 silinsin mi?</translation>
    </message>
    <message id="target grade %1">
        <source></source>
        <translation>hedef not %1</translation>
    </message>
    <message id="Couldn't export the subject: ">
        <source></source>
        <translation>Ders dışa aktarılamadı: </translation>
    </message>
    <message id="Not a number: the grade stays as it was.">
        <source></source>
        <translation>Sayı değil: not olduğu gibi kalır.</translation>
    </message>
    <message id="Tonight's plan">
        <source></source>
        <translation>Bu akşamın planı</translation>
    </message>
    <message id="Same as the system">
        <source></source>
        <translation>Sistemle aynı</translation>
    </message>
    <message id="App default">
        <source></source>
        <translation>Uygulama varsayılanı</translation>
    </message>
    <message id="Couldn't save the language: the settings file can't be written.">
        <source></source>
        <translation>Dil kaydedilemedi: ayar dosyasına yazılamıyor.</translation>
    </message>
    <message id="No text found in these files. Fix the transcription first.">
        <source></source>
        <translation>Bu dosyalarda metin bulunamadı. Önce transkripsiyonu düzelt.</translation>
    </message>
    <message id="The formulas in this text could not be drawn; it is shown as written.">
        <source></source>
        <translation>Bu metindeki formüller çizilemedi; metin yazıldığı gibi gösteriliyor.</translation>
    </message>
    <message id="AI">
        <source></source>
        <translation>Yapay zekâ</translation>
    </message>
    <message id="API spend this month">
        <source></source>
        <translation>Bu ayki API harcaması</translation>
    </message>
    <message id="Cached tokens">
        <source></source>
        <translation>Önbellekten gelen tokenler</translation>
    </message>
    <message id="Captured">
        <source></source>
        <translation>Not alındı</translation>
    </message>
    <message id="Full plan">
        <source></source>
        <translation>Tüm plan</translation>
    </message>
    <message id="Nothing planned for today. Set your minutes per weekday in the plan, or press Study now for a free session.">
        <source></source>
        <translation>Bugün için planlanan bir şey yok. Plan&apos;da haftanın her günü için dakikalarını ayarla ya da serbest bir oturum için Şimdi çalış&apos;a bas.</translation>
    </message>
    <message id="No tests yet. Add them on a subject's page.">
        <source></source>
        <translation>Henüz sınav yok. Bir dersin sayfasından ekle.</translation>
    </message>
    <message id="Connected. The router picks per task.">
        <source></source>
        <translation>Bağlı. Yönlendirici her görev için seçim yapar.</translation>
    </message>
    <message id="Log in to Claude Code, or add a key in Settings.">
        <source></source>
        <translation>Claude Code&apos;a giriş yap ya da Ayarlar&apos;dan bir anahtar ekle.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Ayarları aç</translation>
    </message>
    <message id="Add your first subject">
        <source></source>
        <translation>İlk dersini ekle</translation>
    </message>
    <message id="Name, exams and dates. You can add several tests per subject.">
        <source></source>
        <translation>Ad, sınavlar ve tarihler. Bir derse birden fazla sınav ekleyebilirsin.</translation>
    </message>
    <message id="Drop in your material">
        <source></source>
        <translation>Materyalini bırak</translation>
    </message>
    <message id="Slides, PDFs, photos, recordings, old exams. Read on this computer, mapped once by the AI.">
        <source></source>
        <translation>Slaytlar, PDF&apos;ler, fotoğraflar, kayıtlar, eski sınavlar. Bu bilgisayarda okunur, haritasını yapay zekâ bir kez çıkarır.</translation>
    </message>
    <message id="Study">
        <source></source>
        <translation>Çalışma</translation>
    </message>
    <message id="Recall first, then only the gaps get explained.">
        <source></source>
        <translation>Önce hatırlama, sonra yalnızca eksiklerin açıklanır.</translation>
    </message>
    <message id="Upcoming tests">
        <source></source>
        <translation>Yaklaşan sınavlar</translation>
    </message>
    <message id="%1 real">
        <source></source>
        <translation>Gerçek: %1</translation>
    </message>
    <message id="%1 forecast">
        <source></source>
        <translation>Tahmin: %1</translation>
    </message>
    <message id="Needs more data">
        <source></source>
        <translation>Daha fazla veri gerekli</translation>
    </message>
    <message id="break after %1 min">
        <source></source>
        <translation>%1 dk sonra mola</translation>
    </message>
    <message id="%1 more than last week">
        <source></source>
        <translation>Geçen haftadan %1 fazla</translation>
    </message>
    <message id="%1 less than last week">
        <source></source>
        <translation>Geçen haftadan %1 az</translation>
    </message>
    <message id="Same as last week">
        <source></source>
        <translation>Geçen haftayla aynı</translation>
    </message>
    <message id="Cards due">
        <source></source>
        <translation>Tekrarı gelen kartlar</translation>
    </message>
    <message id="All caught up">
        <source></source>
        <translation>Hepsi tamam</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Bu hafta</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Seri</translation>
    </message>
    <message id="Mastery, %1">
        <source></source>
        <translation>Hakimiyet: %1</translation>
    </message>
    <message id="Your %1 exam is today.">
        <source></source>
        <translation>%1 sınavın bugün.</translation>
    </message>
    <message id="Your %1 exam is tomorrow.">
        <source></source>
        <translation>%1 sınavın yarın.</translation>
    </message>
    <message id="%1 days until your %2 exam.">
        <source></source>
        <translation>%1 gün sonra %2 sınavın var.</translation>
    </message>
    <message id="Late night.">
        <source></source>
        <translation>Geç oldu.</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Günaydın.</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>İyi günler.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>İyi akşamlar.</translation>
    </message>
    <message id="Nothing planned for today.">
        <source></source>
        <translation>Bugün için planlanan bir şey yok.</translation>
    </message>
    <message id="%1 needs the most work.">
        <source></source>
        <translation>En çok çalışman gereken konu: %1.</translation>
    </message>
    <message id="write what you remember">
        <source></source>
        <translation>hatırladıklarını yaz</translation>
    </message>
    <message id="only the parts you missed">
        <source></source>
        <translation>yalnızca atladığın kısımlar</translation>
    </message>
    <message id="explain it in your own words">
        <source></source>
        <translation>kendi cümlelerinle anlat</translation>
    </message>
    <message id="questions, graded per point">
        <source></source>
        <translation>sorular, puan puan değerlendirilir</translation>
    </message>
    <message id="step by step, then one yourself">
        <source></source>
        <translation>adım adım, sonra birini sen çöz</translation>
    </message>
    <message id="timed, like the real test">
        <source></source>
        <translation>süreli, gerçek sınav gibi</translation>
    </message>
    <message id="ask anything">
        <source></source>
        <translation>istediğini sor</translation>
    </message>
    <message id="your mistakes">
        <source></source>
        <translation>hataların</translation>
    </message>
    <message id="break">
        <source></source>
        <translation>mola</translation>
    </message>
    <message id="graded %1">
        <source></source>
        <translation>%1 tarihinde notlandı</translation>
    </message>
    <message id="Not connected">
        <source></source>
        <translation>Bağlı değil</translation>
    </message>
    <message id="%1 connected">
        <source></source>
        <translation>%1 bağlı</translation>
    </message>
    <message id="5-hour window">
        <source></source>
        <translation>5 saatlik pencere</translation>
    </message>
    <message id="resets %1">
        <source></source>
        <translation>sıfırlanma: %1</translation>
    </message>
    <message id="of">
        <source></source>
        <translation>/</translation>
    </message>
    <message id="Longest: %n days" numerus="yes">
        <source></source>
        <translation>
            <numerusform>En uzun: %n gün</numerusform>
        </translation>
    </message>
    <message id="Tonight is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Bu akşam %n dakika çalışacaksın.</numerusform>
        </translation>
    </message>
    <message id="Today is %n minutes." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Bugün %n dakika çalışacaksın.</numerusform>
        </translation>
    </message>
    <message id="Your plan for today is ready.">
        <source></source>
        <translation>Bugünkü planın hazır.</translation>
    </message>
    <message id="%n cards are due." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Tekrarı gelen %n kart var.</numerusform>
        </translation>
    </message>
    <message id="%1 is in %n days." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1: %n gün kaldı.</numerusform>
        </translation>
    </message>
    <message id="Time to study">
        <source></source>
        <translation>Çalışma zamanı</translation>
    </message>
    <message id="Loading today's figures">
        <source></source>
        <translation>Bugünün verileri yükleniyor</translation>
    </message>
    <message id="Good luck">
        <source></source>
        <translation>Başarılar</translation>
    </message>
    <message id="1 day">
        <source></source>
        <translation>1 gün</translation>
    </message>
    <message id="3 days">
        <source></source>
        <translation>3 gün</translation>
    </message>
    <message id="5 days">
        <source></source>
        <translation>5 gün</translation>
    </message>
    <message id="7 days">
        <source></source>
        <translation>7 gün</translation>
    </message>
    <message id="How many days to show at once">
        <source></source>
        <translation>Aynı anda kaç gün gösterilsin</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Eşitleniyor…</translation>
    </message>
    <message id="Sync to Calendar">
        <source></source>
        <translation>Takvim ile eşitle</translation>
    </message>
    <message id="Replan">
        <source></source>
        <translation>Yeniden planla</translation>
    </message>
    <message id="Last 12 weeks">
        <source></source>
        <translation>Son 12 hafta</translation>
    </message>
    <message id="Forecast vs. real grade">
        <source></source>
        <translation>Tahmin ve gerçek not</translation>
    </message>
    <message id="No real grades yet">
        <source></source>
        <translation>Henüz gerçek not yok</translation>
    </message>
    <message id="Enter your grade on a test after the exam to see how close the forecast was.">
        <source></source>
        <translation>Sınavdan sonra notunu gir, tahminin ne kadar yakın olduğunu gör.</translation>
    </message>
    <message id="No mistakes logged yet">
        <source></source>
        <translation>Henüz kaydedilen hata yok</translation>
    </message>
    <message id="AI usage by task (60 days)">
        <source></source>
        <translation>Göreve göre yapay zekâ kullanımı (60 gün)</translation>
    </message>
    <message id="No AI calls yet">
        <source></source>
        <translation>Henüz yapay zekâ çağrısı yok</translation>
    </message>
    <message id="Minutes per weekday">
        <source></source>
        <translation>Haftanın günlerine göre dakika</translation>
    </message>
    <message id="Exam week">
        <source></source>
        <translation>Sınav haftası</translation>
    </message>
    <message id="Nothing left to plan">
        <source></source>
        <translation>Planlanacak bir şey kalmadı</translation>
    </message>
    <message id="Day off">
        <source></source>
        <translation>İzin günü</translation>
    </message>
    <message id="Plan updated">
        <source></source>
        <translation>Plan güncellendi</translation>
    </message>
    <message id="Calendar access was not allowed.">
        <source></source>
        <translation>Takvim erişimine izin verilmedi.</translation>
    </message>
    <message id="%1 min on weekdays">
        <source></source>
        <translation>hafta içi %1 dk</translation>
    </message>
    <message id="your minutes per weekday">
        <source></source>
        <translation>haftanın her günü için dakikaların</translation>
    </message>
    <message id="%1 min on weekends">
        <source></source>
        <translation>hafta sonu %1 dk</translation>
    </message>
    <message id="your weekend minutes">
        <source></source>
        <translation>hafta sonu dakikaların</translation>
    </message>
    <message id="Built from %1 and %2. Change this in Settings › Study profiles.">
        <source></source>
        <translation>Şuna göre oluşturuldu: %1 ve %2. Bunu Ayarlar › Çalışma profilleri bölümünden değiştirebilirsin.</translation>
    </message>
    <message id="Exam day">
        <source></source>
        <translation>Sınav günü</translation>
    </message>
    <message id="Day before">
        <source></source>
        <translation>Bir gün önce</translation>
    </message>
    <message id="%1: %2 min">
        <source></source>
        <translation>%1: %2 dk</translation>
    </message>
    <message id="%1 · %2">
        <source></source>
        <translation>%1 · %2</translation>
    </message>
    <message id="real %1">
        <source></source>
        <translation>gerçek %1</translation>
    </message>
    <message id="Decrease">
        <source></source>
        <translation>Azalt</translation>
    </message>
    <message id="Increase">
        <source></source>
        <translation>Artır</translation>
    </message>
    <message id="Session time %1">
        <source></source>
        <translation>Oturum süresi %1</translation>
    </message>
    <message id="Front of the card">
        <source></source>
        <translation>Kartın ön yüzü</translation>
    </message>
    <message id="Back of the card">
        <source></source>
        <translation>Kartın arka yüzü</translation>
    </message>
    <message id="Type: %1">
        <source></source>
        <translation>Tür: %1</translation>
    </message>
    <message id="Weight: %1">
        <source></source>
        <translation>Ağırlık: %1</translation>
    </message>
    <message id="Priority: %1">
        <source></source>
        <translation>Öncelik: %1</translation>
    </message>
    <message id="Pay per token with a key from %1.">
        <source></source>
        <translation>Token başına öde; anahtarı %1 adresinden al.</translation>
    </message>
    <message id="Pay per token (there's a free tier) with a key from %1.">
        <source></source>
        <translation>Token başına öde (ücretsiz katmanı var); anahtarı %1 adresinden al.</translation>
    </message>
    <message id="Ready · %1">
        <source></source>
        <translation>Hazır · %1</translation>
    </message>
    <message id="Local server isn't running at %1">
        <source></source>
        <translation>Yerel sunucu %1 adresinde çalışmıyor</translation>
    </message>
    <message id="Paste an API key from %1">
        <source></source>
        <translation>%1 adresinden aldığın API anahtarını yapıştır</translation>
    </message>
    <message id="recall">
        <source></source>
        <translation>hatırlama</translation>
    </message>
    <message id="learn">
        <source></source>
        <translation>öğrenme</translation>
    </message>
    <message id="explain back">
        <source></source>
        <translation>geri anlatma</translation>
    </message>
    <message id="quiz">
        <source></source>
        <translation>quiz</translation>
    </message>
    <message id="worked problem">
        <source></source>
        <translation>çözümlü örnek</translation>
    </message>
    <message id="practice exam">
        <source></source>
        <translation>deneme sınavı</translation>
    </message>
    <message id="tutor chat">
        <source></source>
        <translation>eğitmenle sohbet</translation>
    </message>
    <message id="review mistakes">
        <source></source>
        <translation>hata tekrarı</translation>
    </message>
    <message id="direct">
        <source></source>
        <translation>doğrudan</translation>
    </message>
    <message id="friendly">
        <source></source>
        <translation>samimi</translation>
    </message>
    <message id="socratic (asks back)">
        <source></source>
        <translation>sokratik (soruyla cevap verir)</translation>
    </message>
    <message id="coach (pushes you)">
        <source></source>
        <translation>koç (seni zorlar)</translation>
    </message>
    <message id="brief">
        <source></source>
        <translation>kısa</translation>
    </message>
    <message id="standard">
        <source></source>
        <translation>standart</translation>
    </message>
    <message id="deep">
        <source></source>
        <translation>derin</translation>
    </message>
    <message id="recall first, then explain">
        <source></source>
        <translation>önce hatırlama, sonra açıklama</translation>
    </message>
    <message id="explanation first">
        <source></source>
        <translation>önce açıklama</translation>
    </message>
    <message id="examples first">
        <source></source>
        <translation>önce örnekler</translation>
    </message>
    <message id="straight to problems">
        <source></source>
        <translation>doğrudan problemlere</translation>
    </message>
    <message id="%1 mastery">
        <source></source>
        <translation>%1 hakimiyet</translation>
    </message>
    <message id="Practise: %1">
        <source></source>
        <translation>Alıştırma: %1</translation>
    </message>
    <message id="Learn: %1">
        <source></source>
        <translation>Öğren: %1</translation>
    </message>
    <message id="Flashcard review">
        <source></source>
        <translation>Bilgi kartı tekrarı</translation>
    </message>
    <message id="Practice exam: %1">
        <source></source>
        <translation>Deneme sınavı: %1</translation>
    </message>
    <message id="Done: %n cards reviewed." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Bitti: %n kart tekrar edildi.</numerusform>
        </translation>
    </message>
    <message id="Setting up your subject">
        <source></source>
        <translation>Dersin hazırlanıyor</translation>
    </message>
    <message id="Setting up %1">
        <source></source>
        <translation>%1 hazırlanıyor</translation>
    </message>
    <message id="I read %n files from the folder “%1” and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%1” klasöründen %n dosya okudum ve bir harita oluşturdum. Yanlış görünen bir şey varsa düzelt. Hepsini sonra değiştirebilirsin.</numerusform>
        </translation>
    </message>
    <message id="I read %n files from the folder “%1”. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>“%1” klasöründen %n dosya okudum. Henüz harita yok: bir yapay zekâ bağla ve dersin sayfasında Haritayı yenile&apos;ye bas.</numerusform>
        </translation>
    </message>
    <message id="I read %n files and built a map. Fix anything that looks off. You can change all of it later." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dosya okudum ve bir harita oluşturdum. Yanlış görünen bir şey varsa düzelt. Hepsini sonra değiştirebilirsin.</numerusform>
        </translation>
    </message>
    <message id="I read %n files. No map yet: connect an AI and press Rebuild map on the subject's page." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dosya okudum. Henüz harita yok: bir yapay zekâ bağla ve dersin sayfasında Haritayı yenile&apos;ye bas.</numerusform>
        </translation>
    </message>
    <message id="%n flashcards" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n bilgi kartı</numerusform>
        </translation>
    </message>
    <message id="%1, %n linked to answer keys" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%1, %n tanesi cevap anahtarına bağlı</numerusform>
        </translation>
    </message>
    <message id="%n own notes" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n kişisel not</numerusform>
        </translation>
    </message>
    <message id="%n other files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n diğer dosya</numerusform>
        </translation>
    </message>
    <message id="%n failed, first: %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n başarısız, ilki: %1</numerusform>
        </translation>
    </message>
    <message id="Most lost points were concept mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu kavram hatalarından geldi.</translation>
    </message>
    <message id="Most lost points were facts mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu bilgi hatalarından geldi.</translation>
    </message>
    <message id="Most lost points were incomplete mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu eksik cevaplardan geldi.</translation>
    </message>
    <message id="Most lost points were calculation mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu hesap hatalarından geldi.</translation>
    </message>
    <message id="Most lost points were reading mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu okuma hatalarından geldi.</translation>
    </message>
    <message id="Most lost points were terminology mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu terim hatalarından geldi.</translation>
    </message>
    <message id="Most lost points were careless mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu dikkatsizlik hatalarından geldi.</translation>
    </message>
    <message id="Most lost points were structure mistakes.">
        <source></source>
        <translation>Kaybedilen puanların çoğu yapı hatalarından geldi.</translation>
    </message>
    <message id="The next quizzes add more concept questions.">
        <source></source>
        <translation>Sonraki quizlerde daha çok kavram sorusu olacak.</translation>
    </message>
    <message id="The next quizzes add more facts questions.">
        <source></source>
        <translation>Sonraki quizlerde daha çok bilgi sorusu olacak.</translation>
    </message>
    <message id="The next quizzes add more incomplete questions.">
        <source></source>
        <translation>Sonraki quizlerde eksiksiz cevap isteyen daha çok soru olacak.</translation>
    </message>
    <message id="The next quizzes add more calculation questions.">
        <source></source>
        <translation>Sonraki quizlerde daha çok hesaplama sorusu olacak.</translation>
    </message>
    <message id="The next quizzes add more reading questions.">
        <source></source>
        <translation>Sonraki quizlerde dikkatli okuma isteyen daha çok soru olacak.</translation>
    </message>
    <message id="The next quizzes add more terminology questions.">
        <source></source>
        <translation>Sonraki quizlerde daha çok terim sorusu olacak.</translation>
    </message>
    <message id="The next quizzes add more careless questions.">
        <source></source>
        <translation>Sonraki quizlerde dikkat isteyen daha çok soru olacak.</translation>
    </message>
    <message id="The next quizzes add more structure questions.">
        <source></source>
        <translation>Sonraki quizlerde düzenli bir yapı isteyen daha çok soru olacak.</translation>
    </message>
    <message id="%1m">
        <source></source>
        <translation>%1 dk</translation>
    </message>
    <message id="%1 chosen">
        <source></source>
        <translation>%1 seçili</translation>
    </message>
    <message id="Backup stopped after %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>Yedekleme %n dersten sonra durdu.</numerusform>
        </translation>
    </message>
    <message id="Not written: %1 and %2 more">
        <source></source>
        <translation>Yazılamadı: %1 ve %2 tane daha</translation>
    </message>
    <message id="Couldn't open the file manager on %1">
        <source></source>
        <translation>Dosya yöneticisi şurada açılamadı: %1</translation>
    </message>
    <message id="Routing: %1">
        <source></source>
        <translation>Yönlendirme: %1</translation>
    </message>
    <message id="Map ready: %n topics, %1" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Harita hazır: %n konu, %1</numerusform>
        </translation>
    </message>
    <message id="Added %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dosya eklendi</numerusform>
        </translation>
    </message>
    <message id="Mapped %1">
        <source></source>
        <translation>Haritalandı: %1</translation>
    </message>
    <message id="%1 from %n files" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n dosyadan %1</numerusform>
        </translation>
    </message>
    <message id="Exported %1">
        <source></source>
        <translation>Dışa aktarıldı: %1</translation>
    </message>
    <message id="Added %n blocks to the “Tolvi Study” calendar" numerus="yes">
        <source></source>
        <translation>
            <numerusform>“Tolvi Study” takvimine %n blok eklendi</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n derse %1 planlandı.</numerusform>
        </translation>
    </message>
    <message id="%1 planned across %n subjects until the %2 on %3." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%3 günkü sınava (%2) kadar %n derse %1 planlandı.</numerusform>
        </translation>
    </message>
    <message id="%1 / %2 min">
        <source></source>
        <translation>%1 / %2 dk</translation>
    </message>
    <message id="No connected model is good enough for “%1”: it needs a quality of %2 or more. Raise a model's quality in Settings → AI providers, or add a stronger model.">
        <source></source>
        <translation>Bağlı hiçbir model “%1” için yeterince iyi değil: %2 veya daha yüksek bir kalite gerekiyor. Ayarlar → Yapay zekâ sağlayıcıları bölümünde bir modelin kalitesini yükselt ya da daha güçlü bir model ekle.</translation>
    </message>
    <message id="The server at %1 refused the saved key">
        <source></source>
        <translation>%1 adresindeki sunucu kayıtlı anahtarı reddetti</translation>
    </message>
    <message id="The server at %1 needs an API key">
        <source></source>
        <translation>%1 adresindeki sunucu bir API anahtarı istiyor</translation>
    </message>
    <message id="The server at %1 answered %2">
        <source></source>
        <translation>%1 adresindeki sunucu %2 yanıtını verdi</translation>
    </message>
    <message id="Couldn't open the study database: ">
        <source></source>
        <translation>Çalışma veritabanı açılamadı: </translation>
    </message>
    <message id="Tolvi Study couldn't start">
        <source></source>
        <translation>Tolvi Study başlatılamadı</translation>
    </message>
    <message id="Key removed from keyring">
        <source></source>
        <translation>Anahtar anahtarlıktan kaldırıldı</translation>
    </message>
    <message id="no model reaches quality %1">
        <source></source>
        <translation>hiçbir model %1 kalitesine ulaşmıyor</translation>
    </message>
    <message id="What you wrote here isn't checked yet. Press Ctrl+Right again to skip it.">
        <source></source>
        <translation>Buraya yazdıkların henüz kontrol edilmedi. Atlamak için Ctrl+Right&apos;a yeniden bas.</translation>
    </message>
    <message id="No quiz questions this session; your recall was checked.">
        <source></source>
        <translation>Bu oturumda test sorusu yoktu; hatırladıkların kontrol edildi.</translation>
    </message>
    <message id="Grading your answers…">
        <source></source>
        <translation>Cevapların puanlanıyor…</translation>
    </message>
    <message id="grading…">
        <source></source>
        <translation>puanlanıyor…</translation>
    </message>
</context>
</TS>
