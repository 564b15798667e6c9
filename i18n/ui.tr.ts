<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>dosya eksik</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>denetlenmedi</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>denetleniyor…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>güncelleniyor… %%1</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>güncelleniyor…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>henüz bilinmiyor</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>İmza</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1, %2 konumuna taşınamadı: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1 için menü girdisi yazılamadı.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>AppImage Çalıştır</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>Taşınacağı konum:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Bir kez çalıştır</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>Bütünleştir ve çalıştır</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Sürüm bilinmiyor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>Bu AppImage henüz sisteminize bütünleştirilmedi. Bütünleştirme, onu aşağıdaki klasöre taşır ve uygulama menünüze ekler.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>Menüden kaldır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tümünü güncelle</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Süz</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>Tümleşik AppImage&apos;lar</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>Hizmeti başlat</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>Henüz tümleşik AppImage yok. Tümleştirmek için bir AppImage açın ya da hizmet çalışırken onu %1 içine koyun.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>Hizmet: çalışıyor (süreç %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>Hizmet: çalışmıyor</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>Hizmet: kapalı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>%1 çalıştırılamadı.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>%1 klasörü açılamadı.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>%1 güncellemesi başlatılamadı: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>%1 için menü girdisi kaldırılamadı.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>%1 çöp kutusuna taşınsın mı? Menü girdisi de kaldırılacak.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>Çöp kutusu %1 dosyasını alamıyor: %2
Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 silinemedi: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>Kullanılabilir güncellemeler: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>Hizmet başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>Hedef değişti</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>Eski hedefte (%1) bütünleştirilmiş AppImage&apos;lar: %2

Bunları menü girdileriyle birlikte %3 konumuna taşımak istiyor musunuz?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>Bu AppImage&apos;lar menü girdileriyle birlikte eski hedefte kalıyor:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>Güncellemeyi iptal et</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argümanlar:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>Masaüstü dosyası çevirileri okunamadı:
Dosya okumak için açılamadı:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>Masaüstü dosyası çevirileri okunamadı:
Geçersiz sözdizimi:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>%1 dosyası başka bir kullanıcıya ait: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>İzin sorunu</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>Uygun bir yetki yardımcısı bulunamadı, işlem durduruldu</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>Yetki yardımcısı çalıştırılamadı, çıkış kodu %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>Linux dağıtımlarının kullanımı için, masaüstü bütünleştirmesinden sonra AppImage&apos;ları günceller</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>Skiffmate güncelleme</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>AppImage yolu</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>Hata: böyle bir dosya ya da dizin yok: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>AppImage değil: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>AppImage, libappimage aracılığıyla sisteme kaydedilemedi</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>Bütünleştirilmiş masaüstü dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>Masaüstü dosyası yüklenemedi:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>AppImage&apos;ın masaüstü dosyası geçersiz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>Aynı dosya adına sahip bir AppImage zaten bütünleştirilmiş.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>Mevcut AppImage&apos;ın üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>&quot;Hayır&quot; seçilirse AppImage bir kez çalıştırılır ve sistem olduğu gibi bırakılır.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>AppImage hedef konuma taşınamadı.
Bunun yerine AppImage kopyalansın mı?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>Şu yol için stat() çağrısı başarısız oldu:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>İzlenen dizinlerdeki AppImage&apos;ları, geldikçe ve gittikçe masaüstüne bütünleştirir ve güncellemelerini bildirir.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>Her adımı günlüğe yaz.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>Yeni bir dosyayı bütünleştirmeden önce bu süre boyunca değişmemesini bekle.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisaniye</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>Güncellemelerin olup olmadığını, indirmeden denetler. Uçbirimde bir tablo, aksi halde sekmeyle ayrılmış satırlar (yol, durum, mevcut sürüm, yeni sürüm) gösterir.</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>güncellemeler mevcut (ve hiçbir denetim başarısız olmadı)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>Güncellemeler denetleniyor: %1 / %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>kesildi</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>DURUM</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>MEVCUT</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>YENİ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>Bütünleştirilmiş hiçbir AppImage güncelleme bilgisi içermiyor.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>Artık var olmayan bütünleştirilmiş AppImage&apos;ların menü girdilerini ve simgelerini kaldırır, her biri için bir satır yazdırır.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup argüman almaz</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>kesildi (Ctrl-C); yarım kalan bir şey yok</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Çıkış durumu:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>başarılı</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>bir hata (standart hata çıkışında bildirilir)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>hatalı kullanım</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Bu yardımı göster.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>&quot;%1 %2 --help&quot; komutunu deneyin.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 zaten var; olduğu gibi bırakıldı (değiştirmek için --force kullanın)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 değiştirilemedi</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>%1 konumuna ne taşınabildi ne de kopyalanabildi</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>AppImage&apos;ları sormadan masaüstüne bütünleştirir: her birini bütünleştirme hedefine taşır (taşınamıyorsa kopyalar) ve menü girdisini ve simgelerini ekler. Hedefte ya da izlenen bir dizinde bulunan AppImage&apos;lar yerinde kalır.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>Hedef yolu zaten kullanan bir dosyayı değiştir.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>AppImage belirtilmedi</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: böyle bir dosya yok</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: AppImage değil</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: menü girdisi kurulamadı</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>Bütünleştirildi: %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>Bütünleştirildi: %1, %2 konumunda kopya olarak (asıl dosya taşınamadı)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>Bütünleştirildi: %1, %2 konumuna taşındı</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>Bütünleştirilmiş AppImage&apos;ları listeler.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list argüman almaz</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>SÜRÜM</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>GÜNCELLEMELER</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>YOL</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(dosya eksik)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>AppImage&apos;ları masaüstü menüsüne bütünleştir</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>menü girdilerini kaldır, dosyaları koru</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>AppImage&apos;ları çöp kutusuna taşı ve menü girdilerini kaldır</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>bütünleştirilmiş AppImage&apos;ları listele</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>güncellemeleri denetle</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>AppImage&apos;ları güncelle</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>artık olmayan AppImage&apos;ların menü girdilerini kaldır</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>Skiffmate&apos;in nasıl kurulduğunu göster</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Kullanım: %1 &lt;komut&gt; [seçenekler] [argümanlar]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>AppImage&apos;ları uçbirimden yönetir: masaüstüne bütünleştirme, güncellemeler, temizlik.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Komutlar:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>Bu yardımı göster; &quot;%1 &lt;komut&gt; --help&quot; bir komutun yardımını gösterir.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Sürümü göster.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>yalnızca &quot;check&quot;: güncellemeler mevcut</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>bilinmeyen komut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>&quot;%1 --help&quot; komutunu deneyin.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>denetleniyor…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/sn</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%%1 yeniden kullanıldı</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>AppImage&apos;ları menüdeki &quot;Bu AppImage&apos;ı sil&quot; gibi siler: her dosya çöp kutusuna taşınır, menü girdisi ve simgeleri kaldırılır. --yes verilmedikçe önce sorar.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>Onay isteme.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>onay olmadan silinmiyor: soru sorulabilecek bir uçbirim yok (--yes kullanın)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>Bu AppImage silinsin mi?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>Çöp kutusuna taşınacak.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>Korundu: %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>%1 çöp kutusuna taşınamıyor. Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Silindi: %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>Çöp kutusuna taşındı: %1</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 artık yok; menü girdisi kaldırıldı</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: dosya sisteminde çöp kutusu yok; silinmedi</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: çöp kutusuna taşınamadı: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>Skiffmate&apos;in nasıl kurulduğunu gösterir: yorumlayıcısının binfmt_misc kaydı ve diğer AppImage işleyicileri, başlatıcı, arka plan hizmeti, yapılandırma dosyası ve izlenen dizinler.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>Metin yerine tek bir JSON nesnesi yazdır.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status argüman almaz</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>kullanılamıyor (%1 konumuna bağlanmamış)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>Skiffmate yorumlayıcısı kayıtlı değil</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>etkin</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>devre dışı</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>diğer AppImage işleyicisi %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>Başlatıcı %1 kurulu: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>Arka plan hizmeti çalışıyor: evet (süreç %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>Arka plan hizmeti çalışıyor: hayır</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>Yapılandırma dosyası: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (henüz oluşturulmadı; varsayılanlar geçerli)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>Bütünleştirme hedefi: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>İzlenen dizinler:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (mevcut değil)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>Güncelleme bilgisi içeren tüm bütünleştirilmiş AppImage&apos;lar.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>Aynı anda en fazla N AppImage üzerinde çalış (1 ile %1 arası, varsayılan %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>--jobs için 1 ile %1 arasında bir sayı gerekir</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>AppImage&apos;ları ya da --all belirtin</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>AppImage&apos;ları ya da --all belirtin, ikisini birden değil</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[E/h]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[e/H]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>AppImage&apos;ların menü girdilerini ve simgelerini kaldırır; dosyaların kendisi kalır.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: bütünleştirilmemiş</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: menü girdisi kaldırılamadı</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>Menü girdisi kaldırıldı: %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: zaten güncel</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: iptal edildi</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: %2 sürümüne güncellendi (%%3 eski dosyadan yeniden kullanıldı, %4 indirildi)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>eski sürüm %1 olarak saklandı</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: iptal edildi; AppImage değiştirilmedi</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>AppImage&apos;ları günceller, sunucu izin verdiğinde yalnızca değişen parçaları indirir. Uçbirimde ilerleme çubukları, aksi halde her AppImage için bir satır gösterir. Ctrl-C temiz bir şekilde iptal eder: eski dosyalar olduğu gibi kalır ve yarım indirilmiş bir şey bırakılmaz.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>kesildi; henüz güncellenmemiş AppImage&apos;lar olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>Onaylamak için &quot;evet&quot; yazın (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>e</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>AppImage bulunamadı</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>%1 AppImage&apos;ı artık yok. Menü girdisi kaldırıldı.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>Ekran ya da uçbirim olmadan %1 dosyasının silinip silinmeyeceği sorulamıyor; hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>Sahibi olarak silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>Çöp kutusu %1 dosyasını alamıyor:
%2

Bunun yerine kalıcı olarak silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 silinemedi: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>Skiffmate kaldırma</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>Bütünleştirilmiş bir AppImage&apos;ı çöp kutusuna taşır ve menü girdisini kaldırır</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Normal bir dosya değil: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 çalıştırılamadı: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>AppImage bütünleştirilemedi. Yine de bir kez çalıştırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>Bir kez çalıştır</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>Ayarlar penceresi grafik bir ekran gerektirir.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>Dosya adı, bir masaüstü girdisinin tutamayacağı bir denetim karakteri (örneğin satır sonu) içeriyor:
%1
Lütfen dosyayı yeniden adlandırın.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>Dosya adı geçerli UTF-8 değil:
%1
Lütfen dosyayı yeniden adlandırın.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>AppImage&apos;ın masaüstü girdisi %1 KiB&apos;tan büyük ve bütünleştirilemez.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage&apos;ın masaüstü girdisinde çalıştırılacak bir komut (&quot;Exec&quot;) yok ve bütünleştirilemez.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>AppImage&apos;ın masaüstü girdisindeki &quot;%1&quot; eyleminin çalıştırılacak bir komutu (&quot;Exec&quot;) yok ve bütünleştirilemez.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>Her AppImage için bir nesne içeren bir JSON dizisi yazdır: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>İMZA</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>Her AppImage için bir nesne içeren bir JSON dizisi yazdır: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>güncelleme bilgisi olmayan AppImage dosyalarının nerede yayımlandığını belirle</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set bir AppImage ve bir kaynak bekler</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: güncellemeler %2 kaynağından gelir</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: sürüm kaynağı ayarlanmamış</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>KAYNAK</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>Sürüm kaynağı ayarlanmamış.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: sürüm kaynağı kaldırıldı</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: kaynak başına bir nesne içeren bir JSON dizisi yazdır: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>set, show veya clear belirtin</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>bilinmeyen eylem &quot;%1&quot;; set, show veya clear belirtin</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>yeni sürüm %1 tarafından imzalı</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>yeni sürüm imzalı değil</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>Yayıncı yeni bir imzalama anahtarı duyurduysa %1 ile yeniden güncelleyin.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>Kurulu sürümden farklı bir anahtarla imzalanmış yeni sürümü kabul et. Bu seçenek olmadan imzalı bir AppImage yalnızca aynı anahtarla imzalanmış bir sürümle değiştirilir.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 kendi güncelleme bilgisini (%2) taşıyor ve bu bilgi önceliklidir</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>Güncelleme bilgisi olmayan bir AppImage dosyasının yeni sürümlerinin nerede yayımlandığını ayarlar, gösterir veya kaldırır. SOURCE şunlardan biridir: github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] veya forgejo:HOST/OWNER/REPO[/PATTERN]. Kaynak, güncellemeler ve yeniden adlandırmalar boyunca uygulamayla kalır.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>libappimage ve masaüstünün önbellek araçlarının bildirdiklerini de standart hata çıktısında göster.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 32 bit bir AppImage ve bu sistem 32 bit programları çalıştıramıyor.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 bir AppImage dosyası değil; hiçbir şey silinmedi.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>%1 türündeki AppImage&apos;ları hiçbir işleyici çalıştırmıyor, Skiffmate değil</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>%1 türündeki AppImage&apos;ları %2 çalıştırıyor</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>%1 türündeki AppImage&apos;ları %2 (%3) çalıştırıyor, Skiffmate değil</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>devre dışı: AppImage&apos;ları hiçbir işleyici çalıştırmıyor</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>AppImage&apos;ın masaüstü girdisi bir uygulamayı tanımlamıyor (&quot;Type&quot;) ve bütünleştirilemez.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>AppImage&apos;ın masaüstü girdisi, masaüstlerinin okuyamadığı bir komut (&quot;Exec&quot;) içeriyor ve bütünleştirilemez.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>%1 AppImage&apos;ı eksik: dosya sistemi kalıbı dosyanın içinde yer almıyor, belki indirme yarıda kesildi.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>AppImage bütünleştirilmedi ve %1 konumuna geri taşındı.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>bir güncellemenin değiştirdiği sürümü geri getir</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>Bütünleştirilmiş bir AppImage&apos;ın son güncellemesinin değiştirdiği sürümü menü girdisiyle birlikte geri getirir; şimdi değiştirilen sürüm onun yerine saklanır, böylece ikinci bir geri alma ona döner.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: önceki sürüm %2 olarak geri geldi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: %2 sürümüne güncellendi, şimdi %3 konumunda (%%4 eski dosyadan yeniden kullanıldı, %5 indirildi)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>Yapılandırma dosyasındaki enable_daemon = false ile kapatılmış.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>Şimdi başlatmak için: %1 (her oturum açılışında kendiliğinden de başlar)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>Kullanım: Skiffmate [&lt;AppImage&gt; [argümanlar...]]

AppImage&apos;ı çalıştırır; önce onu sisteme bütünleştirmeyi önerir.
Bağımsız değişken olmadan, tümleşik AppImage&apos;ların ve ayarların bulunduğu pencereyi açar.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>Skiffmate Ayarları</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Bütünleştirme</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>Bütünleştirilmiş AppImage&apos;lar için klasör:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>Bir AppImage ilk kez çalıştırıldığında oraya taşınıp taşınmayacağını sor</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>İzlenen klasörlerdeki AppImage&apos;ları kendiliğinden bütünleştiren arka plan hizmetini çalıştır</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>İzlenen klasörler</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>Bağlı dosya sistemlerindeki Applications klasörünü izle</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>İzlenecek ek klasörler:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ekle…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>%1 hedefi oluşturulamıyor. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Ayarlar %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>Bütünleştirilmiş AppImage&apos;lar için klasörü seçin</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>İzlenecek bir klasör seçin</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>İmza: denetleniyor…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>İmza: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>%1 tarafından imzalı</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>imza geçersiz</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>imzasız</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Mevcut sürüm: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Güncelleme denetleniyor…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bekleniyor...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>İptal edildi; AppImage değiştirilmedi.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Yeni sürüm: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Bir güncelleme mevcut.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>Zaten güncel.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>%1 sürümüne güncellendi.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>Tümünü güncelle</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tümünü iptal et</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Güncelleniyor...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Güncellemeler denetleniyor...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>Kullanılabilir güncellemeler: %1 / %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>Güncellenen: %1, güncel: %2, başarısız: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Güncelleme denetleniyor…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Güncelleme bulunamadı</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>Güncelleme bilgisi bulunamadı</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>AppImage içinde güncelleme bilgisi bulunamadı:
%1

Bu AppImage güncellemeyi desteklemiyor. Kolayca güncellenebilmesi için lütfen yazarlarından güncelleme bilgisi eklemelerini isteyin.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Güncelleme denetimi başarısız</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 güncel.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>%1 için güncellemeler denetlenemedi:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Önceki sürümü geri yükle</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 yüklendi.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Yeni sürüm şu adla kaydedildi:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Önceki sürüm şu adla saklandı:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>Önceki sürüm geri yüklenemedi</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>Önceki sürüm geri yüklendi</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 geri geldi.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>Önceki sürüm şu adla geri geldi:
%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>application name and version</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotifier</name>
    <message>
        <source>Update available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>%1 için yeni bir sürüm mevcut.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Güncellemeler mevcut</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tümünü güncelle</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 kullanılabilir</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 kullanılabilir; sizdeki %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>%1 ve %2 için güncellemeler</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>%1, %2 ve %3 için güncellemeler</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>%1, %2 ve %3 diğeri için güncellemeler</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>güncelleme mevcut</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>güncelleme var: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>güncel</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>güncelleme bilgisi yok</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>desteklenmeyen güncelleme bilgisi</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>denetim başarısız</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>%1 tarafından imzalı</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>imza geçersiz</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>imzasız</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>güncellendi</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>%1 sürümüne güncellendi</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>güncelleme iptal edildi</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>güncelleme reddedildi: başka bir anahtarla imzalanmış</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>güncelleme başarısız</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>Yeni sürüm %1 konumuna taşınamadı.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>%1 için menü girdisi yazılamadı.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>%1 için saklanan önceki sürüm yok.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 zaten var; önceki sürüm geri yüklenmedi.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>Önceki sürüm geri yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>AppImage&apos;ı Güncelle</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>%1 için güncelleme</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Mevcut sürüm: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>Güncellenen AppImage&apos;ı çalıştır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Bir güncelleme mevcut.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>Bu AppImage güncel.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>Bu AppImage güncelleme bilgisi içermiyor.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Güncelleme denetimi başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>İndirme başlatılıyor…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 / %2 (%3/sn)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>Yeni sürüm şu adla kaydedildi:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>Önceki sürüm şu adla saklandı:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Güncelleme yok</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>AppImage zaten güncel.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>AppImage değiştirilmedi.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, değiştirilme: %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, yayımlanma: %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>Yeni sürüm: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>AppImage artık %1 sürümünde.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>İmza: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>%1 uygulamasının yeni sürümü, sizdeki sürümden farklı bir anahtarla imzalanmış.

Sizin sürümünüzü imzalayan:
%2

Yeni sürümü imzalayan:
%3

Yalnızca yayıncının anahtarlarını değiştirdiğini biliyorsanız güncelleyin. Yine de güncellensin mi?</translation>
    </message>
</context>
</TS>
