<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>الملف مفقود</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>لم يُفحص</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>جارٍ التحديث… %1٪</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>غير معروف بعد</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>التوقيع</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>تعذر نقل %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>تعذرت كتابة مدخل القائمة لـ %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>تشغيل AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>سيُنقل إلى:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>شغّل مرة واحدة</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>ادمج وشغّل</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>الإصدار غير معروف</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>لم يُدمج ملف AppImage هذا في نظامك بعد. يؤدي الدمج إلى نقله إلى المجلد أدناه وإضافته إلى قائمة التطبيقات.</translation>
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
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>البحث عن تحديثات الآن</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>حدّث الكل</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>ملفات AppImage المدمجة</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>تشغيل الخدمة</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>لا توجد ملفات AppImage مدمجة بعد. افتح ملف AppImage لدمجه، أو ضعه في %1 أثناء عمل الخدمة.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>الخدمة: تعمل (العملية %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>الخدمة: لا تعمل</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>الخدمة: معطّلة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>تعذّر تشغيل %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>تعذّر فتح المجلد %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>تعذّر بدء تحديث %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>لا توجد تحديثات متاحة.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>تعذّرت إزالة مدخل القائمة الخاص بـ %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>هل تريد نقل %1 إلى سلة المهملات؟ ستُزال مدخلته في القائمة أيضًا.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>لا يمكن لسلة المهملات استقبال %1: %2
هل تريد حذفه نهائيًا؟</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>تعذّر حذف %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>التحديثات المتاحة: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>تعذّر تشغيل الخدمة: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>تغيرت الوجهة</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>ملفات AppImage المدمجة في الوجهة القديمة %1: %2

هل تريد نقلها إلى %3 مع مدخلات القائمة الخاصة بها؟</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>تبقى ملفات AppImage هذه في الوجهة القديمة مع مدخلات القائمة الخاصة بها:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>ألغِ التحديث</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>المعاملات:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>تعذّر تحليل ترجمات ملفات سطح المكتب:
تعذّر فتح الملف للقراءة:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>تعذّر تحليل ترجمات ملفات سطح المكتب:
صياغة غير صالحة:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>الملف %1 مملوك لمستخدم آخر: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>مشكلة في الصلاحيات</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>تعذّر العثور على أداة مساعدة مناسبة للصلاحيات، جارٍ الإيقاف</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>فشل تشغيل أداة الصلاحيات المساعدة، وقد خرجت برمز %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>يحدّث ملفات AppImage بعد دمجها في سطح المكتب، لاستخدام توزيعات لينكس</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>تحديث Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>مسار ملف AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>خطأ: لا يوجد ملف أو دليل بهذا الاسم: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>ليس ملف AppImage: %1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>فشل تسجيل ملف AppImage في النظام عبر libappimage</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>فشل العثور على ملف سطح المكتب المدمج</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>فشل تحميل ملف سطح المكتب:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>ملف سطح المكتب في ملف AppImage غير صالح</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>سبق دمج ملف AppImage بنفس اسم الملف.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>هل تريد الكتابة فوق ملف AppImage الموجود؟</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>اختيار «لا» يشغّل ملف AppImage مرة واحدة ويترك النظام على حاله.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>فشل نقل ملف AppImage إلى الموقع الهدف.
هل تريد نسخ ملف AppImage بدلًا من ذلك؟</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>فشل استدعاء stat() على المسار:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>يدمج ملفات AppImage الموجودة في الأدلة المراقبة في سطح المكتب عند وصولها ومغادرتها، ويُعلم بتحديثاتها.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>سجّل كل خطوة.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>انتظر حتى يبقى الملف الجديد دون تغيير طوال هذه المدة قبل دمجه.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>ملّي ثانية</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>يتحقق من توفر التحديثات دون تنزيلها. يعرض جدولًا في الطرفية، وإلا فأسطرًا مفصولة بعلامات جدولة (المسار، الحالة، الإصدار الحالي، الإصدار الجديد).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>تتوفر تحديثات (ولم يفشل أي تحقق)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>جارٍ التحقق من التحديثات: %1 من %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>قُوطع</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>المتوفر</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>لا يحمل أي ملف AppImage مدمج معلومات تحديث.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>يزيل عناصر القائمة والأيقونات لملفات AppImage المدمجة التي لم تعد موجودة، ويطبع سطرًا لكل منها.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>الأمر cleanup لا يقبل معاملات</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>قُوطع (Ctrl-C)؛ لم يُترك شيء نصف منجز</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>حالة الخروج:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>نجاح</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>خطأ (يُبلَّغ عنه في مخرج الأخطاء القياسي)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>استخدام خاطئ</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>اعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>جرّب «%1 %2 --help».</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 موجود بالفعل؛ تُرك على حاله (استخدم --force لاستبداله)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>تعذّر استبدال %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>تعذّر نقله أو نسخه إلى %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>يدمج ملفات AppImage في سطح المكتب دون سؤال: ينقل كلًّا منها إلى وجهة الدمج (أو ينسخه إن تعذّر نقله) ويضيف عنصر القائمة والأيقونات الخاصة به. تبقى ملفات AppImage الموجودة في الوجهة أو في دليل مراقب في مكانها.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>استبدل الملف الذي يشغل المسار الهدف بالفعل.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>لم يُحدَّد ملف AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: ليس ملف AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: تعذّر تثبيت عنصر القائمة</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>دُمج %1</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>دُمج %1 كنسخة في %2 (تعذّر نقل الأصل)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>دُمج %1 ونُقل إلى %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>يسرد ملفات AppImage المدمجة.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>الأمر list لا يقبل معاملات</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(الملف مفقود)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>ادمج ملفات AppImage في قائمة سطح المكتب</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>أزل عناصر القائمة، واحتفظ بالملفات</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>انقل ملفات AppImage إلى سلة المهملات وأزل عناصر القائمة الخاصة بها</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>اسرد ملفات AppImage المدمجة</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>تحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>حدّث ملفات AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>أزل عناصر القائمة لملفات AppImage التي اختفت</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>اعرض كيفية إعداد Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>الاستخدام: %1 &lt;الأمر&gt; [الخيارات] [المعاملات]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>يدير ملفات AppImage من الطرفية: الدمج في سطح المكتب، والتحديثات، والتنظيف.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>الأوامر:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>اعرض هذه المساعدة؛ يعرض «%1 &lt;الأمر&gt; --help» مساعدة أمر ما.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>اعرض الإصدار.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>للأمر «check» فقط: تتوفر تحديثات</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>جرّب «%1 --help».</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>بقي %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>أُعيد استخدام %1%</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>يحذف ملفات AppImage كما يفعل عنصر القائمة «احذف ملف AppImage هذا»: يُنقل كل ملف إلى سلة المهملات وتُزال عناصر القائمة والأيقونات الخاصة به. يسأل أولًا ما لم يُعطَ --yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>لا تطلب التأكيد.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>لن يُحذف شيء دون تأكيد: لا توجد طرفية لطرح السؤال (استخدم --yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>أأحذف ملف AppImage هذا؟</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>سيُنقل إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>أُبقي على %1</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>لا يمكن نقل %1 إلى سلة المهملات. أأحذفه نهائيًا؟</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>حُذف %1</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>نُقل %1 إلى سلة المهملات</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 لم يعد موجودًا؛ أُزيل عنصر القائمة الخاص به</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: لا توجد سلة مهملات في نظام ملفاته؛ لم يُحذف</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: تعذّر نقله إلى سلة المهملات: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>يعرض كيفية إعداد Skiffmate: تسجيل مفسّره في binfmt_misc وأي معالج AppImage آخر، والمشغّل، والخدمة الخلفية، وملف الإعدادات، والأدلة المراقبة.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>اطبع كائن JSON واحدًا بدلًا من النص.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>الأمر status لا يقبل معاملات</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>غير متاح (غير مركّب في %1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>مفسّر Skiffmate غير مسجّل</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>معالج AppImage آخر %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>المشغّل %1 مثبّت: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>الخدمة الخلفية تعمل: نعم (العملية %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>الخدمة الخلفية تعمل: لا</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>ملف الإعدادات: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (لم يُنشأ بعد؛ تُطبَّق القيم المبدئية)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>وجهة الدمج: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>الأدلة المراقبة:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (غير موجود)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>كل ملف AppImage مدمج يحمل معلومات تحديث.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>اعمل على ما يصل إلى N من ملفات AppImage في آن واحد (من 1 إلى %1، المبدئي %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>يحتاج --jobs إلى رقم من 1 إلى %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>حدّد ملفات AppImage أو --all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>حدّد ملفات AppImage أو --all، لا كليهما</translation>
    </message>
    <message>
        <source>[Y/n]</source>
        <translation>[Y/n]</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[y/N]</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of AppImages; the files themselves stay.</source>
        <translation>يزيل عناصر القائمة والأيقونات لملفات AppImage؛ تبقى الملفات نفسها.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: غير مدمج</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: تعذّرت إزالة عنصر القائمة</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>أُزيل عنصر القائمة الخاص بـ %1</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: محدّث بالفعل</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: أُلغي</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: حُدّث إلى %2 (أُعيد استخدام %3% من الملف القديم، ونُزّل %4)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>يُحتفظ بالإصدار القديم باسم %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: أُلغي؛ لم يتغير ملف AppImage</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>يحدّث ملفات AppImage، ولا ينزّل إلا الأجزاء التي تغيرت حيث يسمح الخادم بذلك. يعرض أشرطة التقدم في الطرفية، وإلا فسطرًا واحدًا لكل ملف AppImage. يُلغي Ctrl-C العمل بسلام: تبقى الملفات القديمة كما كانت ولا يُترك شيء منزّل جزئيًا.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>قُوطع؛ تُركت ملفات AppImage التي لم تُحدَّث بعد كما كانت</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>اكتب «نعم» للتأكيد (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>ن</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>لم يُعثر على ملف AppImage</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>ملف AppImage ‏%1 لم يعد موجودًا. أُزيل عنصر القائمة الخاص به.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>لا يمكن السؤال عن حذف %1 دون شاشة أو طرفية؛ لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>أتريد حذفه بصفتك مالكه؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>أأحذف نهائيًا؟</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>لا تستطيع سلة المهملات استقبال %1:
%2

أأحذفه نهائيًا بدلًا من ذلك؟ لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>احذف نهائيًا</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>تعذّر حذف %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>إزالة Skiffmate</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>ينقل ملف AppImage مدمجًا إلى سلة المهملات ويزيل عنصر القائمة الخاص به</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>لا يمكن فتح %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>ليس ملفًا عاديًا: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>تعذّر تشغيل %1: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>تعذّر دمج ملف AppImage. أتريد تشغيله مرة واحدة على أي حال؟</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>شغّل مرة واحدة</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>تحتاج نافذة الإعدادات إلى شاشة رسومية.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>يحتوي اسم الملف على محرف تحكم (مثل فاصل الأسطر) لا يمكن أن يحمله ملف سطح المكتب:
%1
من فضلك أعد تسمية الملف.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>اسم الملف ليس ترميز UTF-8 صالحًا:
%1
من فضلك أعد تسمية الملف.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>ملف سطح المكتب في ملف AppImage أكبر من %1 ك.بايت ولا يمكن دمجه.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>لا يحتوي ملف سطح المكتب في ملف AppImage على أمر للتشغيل («Exec») ولا يمكن دمجه.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>لا يحتوي الإجراء «%1» في ملف سطح المكتب الخاص بملف AppImage على أمر للتشغيل («Exec») ولا يمكن دمجه.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>اطبع مصفوفة JSON فيها كائن لكل ملف AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>التوقيع</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>اطبع مصفوفة JSON فيها كائن لكل ملف AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>تحديد مكان نشر ملفات AppImage التي لا تحمل معلومات تحديث</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>يحتاج source set إلى ملف AppImage ومصدر</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: تأتي التحديثات من %2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: لم يُحدَّد مصدر إصدارات</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>لم يُحدَّد أي مصدر إصدارات.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: أُزيل مصدر الإصدارات</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: اطبع مصفوفة JSON فيها كائن لكل مصدر: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>حدّد set أو show أو clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>إجراء غير معروف &quot;%1&quot;؛ حدّد set أو show أو clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>الإصدار الجديد موقَّع بالمفتاح %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>الإصدار الجديد غير موقَّع</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>إذا أعلن الناشر عن مفتاح توقيع جديد، فحدّث مرة أخرى مع %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>اقبل إصدارًا جديدًا موقَّعًا بمفتاح غير مفتاح الإصدار المثبَّت. من دون هذا الخيار لا يُستبدل ملف AppImage الموقَّع إلا بإصدار موقَّع بالمفتاح نفسه.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>يحمل %1 معلومات تحديث خاصة به (%2)، ولها الأولوية</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>يحدد أو يعرض أو يزيل مكان نشر الإصدارات الجديدة لملف AppImage لا يحمل معلومات تحديث. SOURCE هو github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] أو forgejo:HOST/OWNER/REPO[/PATTERN]. يبقى المصدر مع التطبيق عبر التحديثات وتغيير الاسم.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>اعرض أيضًا على الخطأ القياسي ما تُبلغ عنه libappimage وأدوات ذاكرة التخزين المؤقت لسطح المكتب.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 هو AppImage بمعمارية 32 بت، وهذا النظام لا يستطيع تشغيل برامج 32 بت.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 ليس ملف AppImage؛ لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>لا يشغّل أي معالج ملفات AppImage من النوع %1، وليس Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>يشغّل %2 ملفات AppImage من النوع %1</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>يشغّل %2 (%3) ملفات AppImage من النوع %1، وليس Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>معطّل: لا يشغّل أي معالج ملفات AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>لا يصف ملف سطح المكتب الخاص بملف AppImage تطبيقًا («Type») ولا يمكن دمجه.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>يحتوي ملف سطح المكتب الخاص بملف AppImage على أمر («Exec») لا تستطيع بيئات سطح المكتب قراءته، ولا يمكن دمجه.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>ملف AppImage ‏%1 غير مكتمل: صورة نظام الملفات الخاصة به لا تقع ضمن الملف، ربما لأن التنزيل انقطع.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>لم يُدمج ملف AppImage وأُعيد نقله إلى %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>استعادة الإصدار الذي استبدله التحديث</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>يستعيد إصدار AppImage المدمج الذي استبدله آخر تحديث له، مع مدخله في القائمة؛ ويُحفظ الإصدار المستبدَل الآن مكانه، فيعود تراجع ثانٍ إليه.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: عاد الإصدار السابق باسم %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: حُدِّث إلى %2، وهو الآن في %3 (أُعيد استخدام %4% من الملف القديم، وتم تنزيل %5)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>إنه معطّل بالإعداد enable_daemon = false في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>لتشغيله الآن: %1 (يبدأ أيضًا تلقائيًا عند كل تسجيل دخول)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>الاستخدام: Skiffmate [&lt;AppImage&gt; [المعاملات...]]

يشغّل ملف AppImage بعد أن يعرض أولًا دمجه في النظام.
بدون وسائط، يفتح النافذة التي تضم ملفات AppImage المدمجة والإعدادات.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>إعدادات Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>الدمج</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>مجلد ملفات AppImage المدمجة:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>تصفّح…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>اسأل عند أول تشغيل لملف AppImage هل يُنقل إلى هناك</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>شغّل الخدمة الخلفية التي تدمج تلقائيًا ملفات AppImage في المجلدات المراقبة</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>المجلدات المراقبة</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>راقب مجلد Applications في أنظمة الملفات المركّبة</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>مجلدات إضافية للمراقبة:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>أضف…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>لا يمكن إنشاء الوجهة %1. من فضلك اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>تعذّر حفظ الإعدادات في %1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>اختر مجلد ملفات AppImage المدمجة</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>اختر مجلدًا لمراقبته</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>التوقيع: جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>التوقيع: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>موقَّع بالمفتاح %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>التوقيع غير صالح</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>غير موقَّع</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>الإصدار الحالي: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>جارٍ التحقق من وجود تحديث…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>في الانتظار...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>أُلغي؛ لم يتغيّر ملف AppImage.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>الإصدار الجديد: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 ← %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>يتوفر تحديث.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>محدَّث بالفعل.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>حُدِّث إلى %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>حدّث الكل</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>جارٍ البحث عن تحديثات...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>التحديثات المتاحة: %1 من %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>حُدِّث: %1، محدَّث مسبقًا: %2، فشل: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>جارٍ التحقق من وجود تحديث…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>لم يُعثر على تحديثات</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>لم يُعثر على معلومات التحديث</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>تعذّر العثور على معلومات التحديث في ملف AppImage:
%1

لا يدعم ملف AppImage هذا التحديث. من فضلك اطلب من مؤلفيه تضمين معلومات التحديث ليسهل تحديثه.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>فشل التحقق من التحديثات</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 محدَّث.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>تعذّر التحقق من وجود تحديثات لـ %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>استعادة الإصدار السابق</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>تم تثبيت %1.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>حُفظ الإصدار الجديد باسم:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>احتُفظ بالإصدار السابق باسم:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>نجح التحديث</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>تعذّرت استعادة الإصدار السابق</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>تمت استعادة الإصدار السابق</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>عاد %1.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>عاد الإصدار السابق باسم:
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
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>يتوفر إصدار جديد من %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>تتوفر تحديثات</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>حدّث الكل</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>يتوفر %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>يتوفر %1 %2؛ لديك %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>تحديثات لـ %1 و%2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>تحديثات لـ %1 و%2 و%3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>تحديثات لـ %1 و%2 و%3 غيرها</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>يتوفر تحديث: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>لا توجد معلومات تحديث</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>معلومات تحديث غير مدعومة</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>فشل التحقق</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>موقَّع بالمفتاح %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>التوقيع غير صالح</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>غير موقَّع</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>حُدِّث</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>حُدِّث إلى %1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>أُلغي التحديث</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>رُفض التحديث: موقَّع بمفتاح آخر</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>تعذّر نقل الإصدار الجديد إلى %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>تعذّرت كتابة مدخل القائمة لـ %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>لا يوجد إصدار سابق محفوظ من %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 موجود بالفعل؛ لم تتم استعادة الإصدار السابق.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>تعذّرت استعادة الإصدار السابق.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>تحديث AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>تحديث لـ %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>الإصدار الحالي: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>شغّل ملف AppImage المحدّث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>يتوفر تحديث.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>ملف AppImage هذا محدّث.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>لا يحمل ملف AppImage هذا معلومات تحديث.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>فشل التحقق من التحديثات: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>جارٍ بدء التنزيل…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 من %2 (%3/ث)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>حُفظ الإصدار الجديد باسم:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>احتُفظ بالإصدار السابق باسم:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>نجح التحديث</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>لا يتوفر تحديث</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>ملف AppImage محدّث بالفعل.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>لم يتغير ملف AppImage.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>جارٍ الإلغاء…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1، عُدّل في %2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1، نُشر في %2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>الإصدار الجديد: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>أصبح ملف AppImage الآن بالإصدار %1.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>التوقيع: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>الإصدار الجديد من %1 موقَّع بمفتاح غير المفتاح الذي وقَّع الإصدار الموجود لديك.

إصدارك موقَّع بواسطة:
%2

الإصدار الجديد موقَّع بواسطة:
%3

لا تحدِّث إلا إذا كنت تعلم أن ناشره قد غيَّر مفاتيحه. هل تريد التحديث على أي حال؟</translation>
    </message>
</context>
</TS>
