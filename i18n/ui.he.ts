<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AppImageListModel</name>
    <message>
        <source>file missing</source>
        <translation>הקובץ חסר</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>לא נבדק</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>בודק…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>מיקום</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>updating… %1%</source>
        <translation>מעדכן… %1%</translation>
    </message>
    <message>
        <source>updating…</source>
        <translation>מעדכן…</translation>
    </message>
    <message>
        <source>not known yet</source>
        <translation>עדיין לא ידוע</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>חתימה</translation>
    </message>
</context>
<context>
    <name>DestinationMove</name>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>לא ניתן היה להעביר את %1 אל %2: %3</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>לא ניתן היה לכתוב את רשומת התפריט של %1.</translation>
    </message>
</context>
<context>
    <name>LauncherDialog</name>
    <message>
        <source>Run AppImage</source>
        <translation>הפעלת AppImage</translation>
    </message>
    <message>
        <source>It would be moved to:</source>
        <translation>הקובץ יועבר אל:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>הפעלה חד־פעמית</translation>
    </message>
    <message>
        <source>Integrate and run</source>
        <translation>שילוב והפעלה</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>גרסה לא ידועה</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>This AppImage has not been integrated into your system yet. Integrating moves it to the folder below and adds it to your application menu.</source>
        <translation>קובץ AppImage זה עדיין לא שולב במערכת שלך. השילוב מעביר אותו לתיקייה שלהלן ומוסיף אותו לתפריט היישומים.</translation>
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
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>הסרה מהתפריט</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>בדיקת עדכונים כעת</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>עדכון הכול</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>סינון</translation>
    </message>
    <message>
        <source>Integrated AppImages</source>
        <translation>קובצי AppImage משולבים</translation>
    </message>
    <message>
        <source>Start the daemon</source>
        <translation>הפעלת השירות</translation>
    </message>
    <message>
        <source>No AppImages are integrated yet. Open an AppImage to integrate it, or put it into %1 while the daemon runs.</source>
        <translation>עדיין אין קובצי AppImage משולבים. פתחו קובץ AppImage כדי לשלב אותו, או הניחו אותו ב־%1 בזמן שהשירות פועל.</translation>
    </message>
    <message>
        <source>Daemon: running (process %1)</source>
        <translation>השירות: פועל (תהליך %1)</translation>
    </message>
    <message>
        <source>Daemon: not running</source>
        <translation>השירות: לא פועל</translation>
    </message>
    <message>
        <source>Daemon: switched off</source>
        <translation>השירות: כבוי</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Could not run %1.</source>
        <translation>לא ניתן להפעיל את %1.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>לא ניתן לפתוח את התיקייה %1.</translation>
    </message>
    <message>
        <source>Could not start the update of %1: %2</source>
        <translation>לא ניתן להתחיל את העדכון של %1: %2</translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation>אין עדכונים זמינים.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be removed.</source>
        <translation>לא ניתן להסיר את רשומת התפריט של %1.</translation>
    </message>
    <message>
        <source>Do you want to move %1 to the trash? Its menu entry is removed as well.</source>
        <translation>להעביר את %1 לאשפה? גם רשומת התפריט שלו תוסר.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>העברה לאשפה</translation>
    </message>
    <message>
        <source>The trash cannot take %1: %2
Do you want to delete it permanently?</source>
        <translation>האשפה אינה יכולה לקבל את %1: %2
למחוק אותו לצמיתות?</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>לא ניתן למחוק את %1: %2</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>מחפש עדכונים…</translation>
    </message>
    <message>
        <source>Updates are available: %1</source>
        <translation>עדכונים זמינים: %1</translation>
    </message>
    <message>
        <source>The daemon could not be started: %1</source>
        <translation>לא ניתן להפעיל את השירות: %1</translation>
    </message>
    <message>
        <source>Destination changed</source>
        <translation>היעד השתנה</translation>
    </message>
    <message>
        <source>AppImages integrated in the old destination %1: %2

Do you want to move them to %3 with their menu entries?</source>
        <translation>קובצי AppImage ששולבו ביעד הקודם %1: %2

להעביר אותם אל %3 יחד עם רשומות התפריט שלהם?</translation>
    </message>
    <message>
        <source>These AppImages stay in the old destination with their menu entries:
%1</source>
        <translation>קובצי AppImage אלה נשארים ביעד הקודם יחד עם רשומות התפריט שלהם:
%1</translation>
    </message>
    <message>
        <source>Cancel the update</source>
        <translation>ביטול העדכון</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>ארגומנטים:</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Could not parse desktop file translations:
Could not open file for reading:

%1</source>
        <translation>לא ניתן לפענח את התרגומים של קובצי שולחן העבודה:
לא ניתן לפתוח את הקובץ לקריאה:

%1</translation>
    </message>
    <message>
        <source>Could not parse desktop file translations:
Invalid syntax:

%1</source>
        <translation>לא ניתן לפענח את התרגומים של קובצי שולחן העבודה:
תחביר שגוי:

%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>File %1 is owned by another user: %2</source>
        <translation>הקובץ %1 שייך למשתמש אחר: %2</translation>
    </message>
    <message>
        <source>Permissions problem</source>
        <translation>בעיית הרשאות</translation>
    </message>
    <message>
        <source>Could not find suitable permissions helper, aborting</source>
        <translation>לא נמצא כלי עזר מתאים להרשאות, הפעולה מבוטלת</translation>
    </message>
    <message>
        <source>Failed to run permissions helper, exited with return code %1</source>
        <translation>הפעלת כלי העזר להרשאות נכשלה, קוד היציאה %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Updates AppImages after desktop integration, for use by Linux distributions</source>
        <translation>מעדכן קובצי AppImage לאחר שילובם בשולחן העבודה, לשימוש הפצות לינוקס</translation>
    </message>
    <message>
        <source>Skiffmate update</source>
        <comment>update helper app name</comment>
        <translation>עדכון Skiffmate</translation>
    </message>
    <message>
        <source>Path to AppImage</source>
        <translation>הנתיב לקובץ ה־AppImage</translation>
    </message>
    <message>
        <source>Error: no such file or directory: %1</source>
        <translation>שגיאה: אין קובץ או תיקייה כאלה: %1</translation>
    </message>
    <message>
        <source>Not an AppImage: %1</source>
        <translation>אינו AppImage: ‏%1</translation>
    </message>
    <message>
        <source>Failed to register AppImage in system via libappimage</source>
        <translation>רישום ה־AppImage במערכת דרך libappimage נכשל</translation>
    </message>
    <message>
        <source>Failed to find integrated desktop file</source>
        <translation>קובץ שולחן העבודה המשולב לא נמצא</translation>
    </message>
    <message>
        <source>Failed to load desktop file:</source>
        <translation>טעינת קובץ שולחן העבודה נכשלה:</translation>
    </message>
    <message>
        <source>AppImage has invalid desktop file</source>
        <translation>ל־AppImage יש קובץ שולחן עבודה שגוי</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>AppImage with same filename has already been integrated.</source>
        <translation>קובץ AppImage עם אותו שם קובץ כבר שולב.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the existing AppImage?</source>
        <translation>האם לשכתב את ה־AppImage הקיים?</translation>
    </message>
    <message>
        <source>Choosing No will run the AppImage once, and leave the system in its current state.</source>
        <translation>בחירה ב„לא” תפעיל את ה־AppImage פעם אחת ותשאיר את המערכת במצבה הנוכחי.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Failed to move AppImage to target location.
Try to copy AppImage instead?</source>
        <translation>העברת ה־AppImage למיקום היעד נכשלה.
להעתיק את ה־AppImage במקום זאת?</translation>
    </message>
    <message>
        <source>Failed to call stat() on path:

%1</source>
        <translation>הקריאה ל־stat() נכשלה עבור הנתיב:

%1</translation>
    </message>
    <message>
        <source>Integrates the AppImages in the watched directories into the desktop as they arrive and leave, and tells about their updates.</source>
        <translation>משלב בשולחן העבודה את קובצי ה־AppImage שבתיקיות המנוטרות כשהם מתווספים ומוסרים, ומודיע על העדכונים שלהם.</translation>
    </message>
    <message>
        <source>Log every step.</source>
        <translation>לרשום ביומן כל שלב.</translation>
    </message>
    <message>
        <source>Wait until a new file has not changed for this long before integrating it.</source>
        <translation>להמתין עד שקובץ חדש לא ישתנה למשך זמן זה לפני שילובו.</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>אלפיות שנייה</translation>
    </message>
    <message>
        <source>Checks whether updates are available, without downloading them. Shows a table on a terminal and tab-separated lines (path, status, current version, new version) otherwise.</source>
        <translation>בודק אם קיימים עדכונים, בלי להוריד אותם. מציג טבלה במסוף, ואחרת שורות מופרדות בטאבים (נתיב, מצב, גרסה נוכחית, גרסה חדשה).</translation>
    </message>
    <message>
        <source>updates are available (and no check failed)</source>
        <translation>קיימים עדכונים (ואף בדיקה לא נכשלה)</translation>
    </message>
    <message>
        <source>Checking for updates: %1 of %2</source>
        <translation>מתבצעת בדיקת עדכונים: %1 מתוך %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>הופסק</translation>
    </message>
    <message>
        <source>APPIMAGE</source>
        <translation>APPIMAGE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>נוכחית</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>זמינה</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No integrated AppImage carries update information.</source>
        <translation>אף AppImage משולב אינו נושא פרטי עדכון.</translation>
    </message>
    <message>
        <source>Removes the menu entries and icons of integrated AppImages that no longer exist, printing a line for each.</source>
        <translation>מסיר את רשומות התפריט והסמלים של קובצי AppImage משולבים שכבר אינם קיימים, ומדפיס שורה לכל אחד.</translation>
    </message>
    <message>
        <source>cleanup takes no arguments</source>
        <translation>cleanup אינה מקבלת ארגומנטים</translation>
    </message>
    <message>
        <source>interrupted (Ctrl-C); nothing was left half-done</source>
        <translation>הופסק (Ctrl-C); שום דבר לא נשאר באמצע</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>מצב יציאה:</translation>
    </message>
    <message>
        <source>success</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>an error (reported on standard error)</source>
        <translation>שגיאה (מדווחת בפלט השגיאה התקני)</translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation>שימוש שגוי</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>להציג עזרה זו.</translation>
    </message>
    <message>
        <source>Try &quot;%1 %2 --help&quot;.</source>
        <translation>כדאי לנסות „%1 %2 --help”.</translation>
    </message>
    <message>
        <source>%1 already exists; it was left alone (use --force to replace it)</source>
        <translation>%1 כבר קיים; הוא נשאר ללא שינוי (יש להשתמש ב־‎--force כדי להחליפו)</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>לא ניתן להחליף את %1</translation>
    </message>
    <message>
        <source>could neither move nor copy it to %1</source>
        <translation>לא ניתן להעביר או להעתיק אותו אל %1</translation>
    </message>
    <message>
        <source>Integrates AppImages into the desktop without asking: moves each into the integration destination (a copy when it cannot be moved) and adds its menu entry and icons. AppImages in the destination or in a watched directory stay where they are.</source>
        <translation>משלב קובצי AppImage בשולחן העבודה בלי לשאול: מעביר כל אחד ליעד השילוב (או מעתיק אותו כשלא ניתן להעבירו) ומוסיף את רשומת התפריט והסמלים שלו. קובצי AppImage שביעד או בתיקייה מנוטרת נשארים במקומם.</translation>
    </message>
    <message>
        <source>Replace a file that already occupies the target path.</source>
        <translation>להחליף קובץ שכבר תופס את נתיב היעד.</translation>
    </message>
    <message>
        <source>no AppImage given</source>
        <translation>לא צוין AppImage</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: אין קובץ כזה</translation>
    </message>
    <message>
        <source>%1: not an AppImage</source>
        <translation>%1: אינו AppImage</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be installed</source>
        <translation>%1: לא ניתן להתקין את רשומת התפריט</translation>
    </message>
    <message>
        <source>Integrated %1</source>
        <translation>%1 שולב</translation>
    </message>
    <message>
        <source>Integrated %1 as a copy at %2 (the original could not be moved)</source>
        <translation>%1 שולב כעותק ב־%2 (לא ניתן היה להעביר את המקור)</translation>
    </message>
    <message>
        <source>Integrated %1, moved to %2</source>
        <translation>%1 שולב והועבר אל %2</translation>
    </message>
    <message>
        <source>Lists the integrated AppImages.</source>
        <translation>מציג את רשימת קובצי ה־AppImage המשולבים.</translation>
    </message>
    <message>
        <source>list takes no arguments</source>
        <translation>list אינה מקבלת ארגומנטים</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>(file missing)</source>
        <translation>(הקובץ חסר)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>integrate AppImages into the desktop menu</source>
        <translation>שילוב קובצי AppImage בתפריט שולחן העבודה</translation>
    </message>
    <message>
        <source>remove menu entries, keep the files</source>
        <translation>הסרת רשומות תפריט, שמירת הקבצים</translation>
    </message>
    <message>
        <source>move AppImages to the trash and remove their menu entries</source>
        <translation>העברת קובצי AppImage לאשפה והסרת רשומות התפריט שלהם</translation>
    </message>
    <message>
        <source>list the integrated AppImages</source>
        <translation>הצגת קובצי ה־AppImage המשולבים</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>update AppImages</source>
        <translation>עדכון קובצי AppImage</translation>
    </message>
    <message>
        <source>remove menu entries of AppImages that are gone</source>
        <translation>הסרת רשומות תפריט של קובצי AppImage שנעלמו</translation>
    </message>
    <message>
        <source>show how Skiffmate is set up</source>
        <translation>הצגת אופן ההגדרה של Skiffmate</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>שימוש: %1 &lt;פקודה&gt; [אפשרויות] [ארגומנטים]</translation>
    </message>
    <message>
        <source>Manages AppImages from a terminal: integration into the desktop, updates, cleanup.</source>
        <translation>מנהל קובצי AppImage מהמסוף: שילוב בשולחן העבודה, עדכונים, ניקוי.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>פקודות:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Show this help; &quot;%1 &lt;command&gt; --help&quot; shows a command&apos;s.</source>
        <translation>להציג עזרה זו; „%1 &lt;פקודה&gt; --help” מציג את העזרה של פקודה.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>להציג את הגרסה.</translation>
    </message>
    <message>
        <source>&quot;check&quot; only: updates are available</source>
        <translation>ל־„check” בלבד: קיימים עדכונים</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>אפשרות לא ידועה %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>פקודה לא ידועה „%1”</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>כדאי לנסות „%1 --help”.</translation>
    </message>
    <message>
        <source>checking...</source>
        <translation>מתבצעת בדיקה…</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>בהמתנה</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/שנ׳</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>נותרו %1</translation>
    </message>
    <message>
        <source>%1% reused</source>
        <translation>%1% נוצלו מחדש</translation>
    </message>
    <message>
        <source>Deletes AppImages as the menu&apos;s &quot;Delete this AppImage&quot; does: each file is moved to the trash and its menu entry and icons are removed. Asks first unless --yes is given.</source>
        <translation>מוחק קובצי AppImage כמו „מחיקת ה־AppImage הזה” שבתפריט: כל קובץ מועבר לאשפה ורשומת התפריט והסמלים שלו מוסרים. שואל קודם, אלא אם ניתן ‎--yes.</translation>
    </message>
    <message>
        <source>Do not ask for confirmation.</source>
        <translation>לא לבקש אישור.</translation>
    </message>
    <message>
        <source>not deleting without confirmation: there is no terminal to ask on (use --yes)</source>
        <translation>אין מחיקה ללא אישור: אין מסוף שבו אפשר לשאול (יש להשתמש ב־‎--yes)</translation>
    </message>
    <message>
        <source>Delete this AppImage?</source>
        <translation>למחוק את ה־AppImage הזה?</translation>
    </message>
    <message>
        <source>It will be moved to the trash.</source>
        <translation>הוא יועבר לאשפה.</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 נשמר</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash. Delete it permanently?</source>
        <translation>לא ניתן להעביר את %1 לאשפה. למחוק אותו לצמיתות?</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 נמחק</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 הועבר לאשפה</translation>
    </message>
    <message>
        <source>%1 no longer exists; its menu entry was removed</source>
        <translation>%1 כבר אינו קיים; רשומת התפריט שלו הוסרה</translation>
    </message>
    <message>
        <source>%1: its file system has no trash; it was not deleted</source>
        <translation>%1: אין אשפה במערכת הקבצים שלו; הוא לא נמחק</translation>
    </message>
    <message>
        <source>%1: could not be moved to the trash: %2</source>
        <translation>%1: לא ניתן להעביר לאשפה: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Shows how Skiffmate is set up: the binfmt_misc registration of its interpreter and any other AppImage handler, the launcher, the daemon, the configuration file and the watched directories.</source>
        <translation>מציג את אופן ההגדרה של Skiffmate: רישום המפרש שלו ב־binfmt_misc וכל מטפל AppImage אחר, המשגר, שירות הרקע, קובץ ההגדרות והתיקיות המנוטרות.</translation>
    </message>
    <message>
        <source>Print one JSON object instead of text.</source>
        <translation>להדפיס עצם JSON אחד במקום טקסט.</translation>
    </message>
    <message>
        <source>status takes no arguments</source>
        <translation>status אינה מקבלת ארגומנטים</translation>
    </message>
    <message>
        <source>binfmt_misc:</source>
        <translation>binfmt_misc:</translation>
    </message>
    <message>
        <source>not available (not mounted at %1)</source>
        <translation>לא זמין (לא מעוגן ב־%1)</translation>
    </message>
    <message>
        <source>the Skiffmate interpreter is not registered</source>
        <translation>המפרש של Skiffmate אינו רשום</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>other AppImage handler %1: %2 (%3)</source>
        <translation>מטפל AppImage אחר %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Launcher %1 installed: %2</source>
        <translation>המשגר %1 מותקן: %2</translation>
    </message>
    <message>
        <source>Daemon running: yes (process %1)</source>
        <translation>שירות הרקע פועל: כן (תהליך %1)</translation>
    </message>
    <message>
        <source>Daemon running: no</source>
        <translation>שירות הרקע פועל: לא</translation>
    </message>
    <message>
        <source>Configuration file: %1%2</source>
        <translation>קובץ הגדרות: %1%2</translation>
    </message>
    <message>
        <source> (not created yet; defaults apply)</source>
        <translation> (טרם נוצר; חלים ערכי ברירת המחדל)</translation>
    </message>
    <message>
        <source>Integration destination: %1</source>
        <translation>יעד השילוב: %1</translation>
    </message>
    <message>
        <source>Watched directories:</source>
        <translation>תיקיות מנוטרות:</translation>
    </message>
    <message>
        <source> (does not exist)</source>
        <translation> (אינו קיים)</translation>
    </message>
    <message>
        <source>Every integrated AppImage that carries update information.</source>
        <translation>כל AppImage משולב שנושא פרטי עדכון.</translation>
    </message>
    <message>
        <source>Work on up to N AppImages at once (1 to %1, default %2).</source>
        <translation>לעבוד על עד N קובצי AppImage בו־זמנית (1 עד %1, ברירת מחדל %2).</translation>
    </message>
    <message>
        <source>--jobs needs a number from 1 to %1</source>
        <translation>האפשרות ‎--jobs דורשת מספר מ־1 עד %1</translation>
    </message>
    <message>
        <source>give AppImages or --all</source>
        <translation>יש לציין קובצי AppImage או ‎--all</translation>
    </message>
    <message>
        <source>give AppImages or --all, not both</source>
        <translation>יש לציין קובצי AppImage או ‎--all, לא את שניהם</translation>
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
        <translation>מסיר את רשומות התפריט והסמלים של קובצי AppImage; הקבצים עצמם נשארים.</translation>
    </message>
    <message>
        <source>%1: not integrated</source>
        <translation>%1: לא משולב</translation>
    </message>
    <message>
        <source>%1: the menu entry could not be removed</source>
        <translation>%1: לא ניתן להסיר את רשומת התפריט</translation>
    </message>
    <message>
        <source>Removed the menu entry of %1</source>
        <translation>רשומת התפריט של %1 הוסרה</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: כבר עדכני</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: בוטל</translation>
    </message>
    <message>
        <source>%1: updated to %2 (%3% reused from the old file, %4 downloaded)</source>
        <translation>%1: עודכן לגרסה %2 (%3% נוצלו מחדש מהקובץ הישן, %4 הורדו)</translation>
    </message>
    <message>
        <source>the old version is kept as %1</source>
        <translation>הגרסה הישנה נשמרת בשם %1</translation>
    </message>
    <message>
        <source>%1: cancelled; the AppImage was not changed</source>
        <translation>%1: בוטל; ה־AppImage לא שונה</translation>
    </message>
    <message>
        <source>Updates AppImages, downloading only the parts that changed where the server allows. Shows progress bars on a terminal and one line per AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they were and nothing half-downloaded is left.</source>
        <translation>מעדכן קובצי AppImage ומוריד רק את החלקים שהשתנו, היכן שהשרת מאפשר זאת. מציג פסי התקדמות במסוף, ואחרת שורה אחת לכל AppImage. ‏Ctrl-C מבטל בבטחה: הקבצים הישנים נשארים כפי שהיו ושום דבר לא נשאר חצי מורד.</translation>
    </message>
    <message>
        <source>interrupted; AppImages not updated yet were left as they were</source>
        <translation>הופסק; קובצי AppImage שטרם עודכנו נשארו כפי שהיו</translation>
    </message>
    <message>
        <source>Type &quot;yes&quot; to confirm (%1): </source>
        <translation>יש להקליד „כן” לאישור (%1): </translation>
    </message>
    <message>
        <source>y</source>
        <translation>כ</translation>
    </message>
    <message>
        <source>AppImage not found</source>
        <translation>ה־AppImage לא נמצא</translation>
    </message>
    <message>
        <source>The AppImage %1 no longer exists. Its menu entry has been removed.</source>
        <translation>ה־AppImage‏ %1 כבר אינו קיים. רשומת התפריט שלו הוסרה.</translation>
    </message>
    <message>
        <source>Cannot ask whether to delete %1 without a display or a terminal; nothing was deleted.</source>
        <translation>לא ניתן לשאול אם למחוק את %1 בלי תצוגה או מסוף; שום דבר לא נמחק.</translation>
    </message>
    <message>
        <source>Do you want to delete it as its owner?</source>
        <translation>למחוק אותו בתור הבעלים שלו?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>למחוק לצמיתות?</translation>
    </message>
    <message>
        <source>The trash cannot take %1:
%2

Delete it permanently instead? This cannot be undone.</source>
        <translation>האשפה לא יכולה לקבל את %1:
%2

למחוק אותו לצמיתות במקום זאת? לא ניתן לבטל פעולה זו.</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>לא ניתן למחוק את %1: %2</translation>
    </message>
    <message>
        <source>Skiffmate remove</source>
        <comment>remove helper app name</comment>
        <translation>הסרה של Skiffmate</translation>
    </message>
    <message>
        <source>Moves an integrated AppImage to the trash and removes its menu entry</source>
        <translation>מעביר AppImage משולב לאשפה ומסיר את רשומת התפריט שלו</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>לא ניתן לפתוח את %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>אינו קובץ רגיל: %1</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>לא ניתן להפעיל את %1: %2</translation>
    </message>
    <message>
        <source>The AppImage could not be integrated. Do you want to run it once anyway?</source>
        <translation>לא ניתן היה לשלב את ה־AppImage. להפעיל אותו פעם אחת בכל זאת?</translation>
    </message>
    <message>
        <source>Run once</source>
        <translation>הפעלה חד־פעמית</translation>
    </message>
    <message>
        <source>The settings window needs a graphical display.</source>
        <translation>חלון ההגדרות דורש תצוגה גרפית.</translation>
    </message>
    <message>
        <source>Skiffmate</source>
        <translation>Skiffmate</translation>
    </message>
    <message>
        <source>The file name contains a control character (such as a line break), which a desktop entry cannot hold:
%1
Please rename the file.</source>
        <translation>שם הקובץ מכיל תו בקרה (כגון מעבר שורה) שרשומת שולחן עבודה אינה יכולה להכיל:
%1
נא לשנות את שם הקובץ.</translation>
    </message>
    <message>
        <source>The file name is not valid UTF-8:
%1
Please rename the file.</source>
        <translation>שם הקובץ אינו UTF-8 תקני:
%1
נא לשנות את שם הקובץ.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry is larger than %1 KiB and cannot be integrated.</source>
        <translation>רשומת שולחן העבודה של ה־AppImage גדולה מ־%1 KiB ולא ניתן לשלב אותה.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>לרשומת שולחן העבודה של ה־AppImage אין פקודה להפעלה („Exec”) ולא ניתן לשלב אותה.</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; of the AppImage&apos;s desktop entry has no command to run (&quot;Exec&quot;) and cannot be integrated.</source>
        <translation>לפעולה „%1” ברשומת שולחן העבודה של ה־AppImage אין פקודה להפעלה („Exec”) ולא ניתן לשלב אותה.</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</source>
        <translation>להדפיס מערך JSON עם עצם אחד לכל AppImage: path, status, message, updateInformation, currentVersion, newVersion, newFileName, newFileSize, newFileDate, signature.</translation>
    </message>
    <message>
        <source>SIGNATURE</source>
        <translation>חתימה</translation>
    </message>
    <message>
        <source>Print a JSON array with one object per AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</source>
        <translation>להדפיס מערך JSON עם עצם אחד לכל AppImage: path, name, version, updateInformation, desktopEntry, exists, signature.</translation>
    </message>
    <message>
        <source>set where AppImages without update information are published</source>
        <translation>להגדיר היכן מתפרסמים קובצי AppImage ללא מידע עדכון</translation>
    </message>
    <message>
        <source>source set takes an AppImage and a source</source>
        <translation>source set דורש קובץ AppImage ומקור</translation>
    </message>
    <message>
        <source>%1: updates come from %2</source>
        <translation>%1: העדכונים מגיעים מ־%2</translation>
    </message>
    <message>
        <source>%1: no release source is set</source>
        <translation>%1: לא הוגדר מקור גרסאות</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>No release source is set.</source>
        <translation>לא הוגדר מקור גרסאות.</translation>
    </message>
    <message>
        <source>%1: release source removed</source>
        <translation>%1: מקור הגרסאות הוסר</translation>
    </message>
    <message>
        <source>show: print a JSON array with one object per source: path, source, key.</source>
        <translation>show: להדפיס מערך JSON עם עצם אחד לכל מקור: path, source, key.</translation>
    </message>
    <message>
        <source>say set, show or clear</source>
        <translation>יש לציין set,‏ show או clear</translation>
    </message>
    <message>
        <source>unknown action &quot;%1&quot;; say set, show or clear</source>
        <translation>פעולה לא מוכרת &quot;%1&quot;; יש לציין set,‏ show או clear</translation>
    </message>
    <message>
        <source>the new version is signed by %1</source>
        <translation>הגרסה החדשה חתומה בידי %1</translation>
    </message>
    <message>
        <source>the new version is not signed</source>
        <translation>הגרסה החדשה אינה חתומה</translation>
    </message>
    <message>
        <source>If the publisher announced a new signing key, update again with %1.</source>
        <translation>אם המפרסם הודיע על מפתח חתימה חדש, יש לעדכן שוב עם %1.</translation>
    </message>
    <message>
        <source>Accept a new version signed by another key than the installed one. Without it, a signed AppImage is only replaced by a version signed by the same key.</source>
        <translation>לקבל גרסה חדשה שנחתמה במפתח אחר מזה של הגרסה המותקנת. בלי אפשרות זו, AppImage חתום יוחלף רק בגרסה שנחתמה באותו מפתח.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>%1 carries its own update information (%2), which takes precedence</source>
        <translation>%1 נושא מידע עדכון משלו (%2), והוא קודם</translation>
    </message>
    <message>
        <source>Sets, shows or removes where new versions of an AppImage without update information are published. SOURCE is github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source stays with the application through updates and renames.</source>
        <translation>מגדיר, מציג או מסיר את המקום שבו מתפרסמות גרסאות חדשות של AppImage ללא מידע עדכון. SOURCE הוא github:OWNER/REPO[/PATTERN], gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] או forgejo:HOST/OWNER/REPO[/PATTERN]. המקור נשאר עם היישום גם אחרי עדכונים ושינויי שם.</translation>
    </message>
    <message>
        <source>Also show on standard error what libappimage and the desktop&apos;s cache tools report.</source>
        <translation>הצג גם בפלט השגיאות התקני את מה ש־libappimage וכלי המטמון של שולחן העבודה מדווחים.</translation>
    </message>
    <message>
        <source>%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.</source>
        <translation>%1 הוא AppImage של 32 סיביות, ומערכת זו אינה יכולה להריץ תוכניות של 32 סיביות.</translation>
    </message>
    <message>
        <source>%1 is not an AppImage file; nothing was deleted.</source>
        <translation>%1 אינו קובץ AppImage; שום דבר לא נמחק.</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by no handler, not by Skiffmate</source>
        <translation>קובצי AppImage מסוג %1 אינם מורצים על ידי אף מטפל, לא על ידי Skiffmate</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2</source>
        <translation>קובצי AppImage מסוג %1 מורצים על ידי %2</translation>
    </message>
    <message>
        <source>AppImages of type %1 are run by %2 (%3), not by Skiffmate</source>
        <translation>קובצי AppImage מסוג %1 מורצים על ידי %2 (%3), לא על ידי Skiffmate</translation>
    </message>
    <message>
        <source>disabled: no handler runs AppImages</source>
        <translation>מושבת: אף מטפל אינו מריץ קובצי AppImage</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry does not describe an application (&quot;Type&quot;) and cannot be integrated.</source>
        <translation>רשומת שולחן העבודה של ה־AppImage אינה מתארת יישום („Type”) ולא ניתן לשלב אותה.</translation>
    </message>
    <message>
        <source>The AppImage&apos;s desktop entry has a command (&quot;Exec&quot;) that desktops cannot read, and cannot be integrated.</source>
        <translation>ברשומת שולחן העבודה של ה־AppImage יש פקודה („Exec”) שסביבות שולחן עבודה אינן יכולות לקרוא, ולא ניתן לשלב אותה.</translation>
    </message>
    <message>
        <source>The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps because the download was cut off.</source>
        <translation>ה־AppImage‏ %1 אינו שלם: תמונת מערכת הקבצים שלו אינה נמצאת בתוך הקובץ, אולי משום שההורדה נקטעה.</translation>
    </message>
    <message>
        <source>The AppImage was not integrated and has been moved back to %1.</source>
        <translation>ה־AppImage לא שולב והועבר בחזרה אל %1.</translation>
    </message>
    <message>
        <source>bring back the version an update replaced</source>
        <translation>החזרת הגרסה שעדכון החליף</translation>
    </message>
    <message>
        <source>Brings back the version of an integrated AppImage that its last update replaced, with its menu entry; the version replaced now is kept in its stead, so a second rollback returns to it.</source>
        <translation>מחזיר את הגרסה של AppImage משולב שהעדכון האחרון שלו החליף, יחד עם רשומת התפריט שלה; הגרסה שמוחלפת כעת נשמרת במקומה, כך שהחזרה נוספת חוזרת אליה.</translation>
    </message>
    <message>
        <source>%1: the previous version is back as %2</source>
        <translation>%1: הגרסה הקודמת חזרה בתור %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>application name and version, then its path</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)</source>
        <translation>%1: עודכן ל־%2, כעת ב־%3 (%4% נלקחו מהקובץ הישן, %5 הורדו)</translation>
    </message>
    <message>
        <source>It is switched off by enable_daemon = false in the configuration file.</source>
        <translation>הוא כבוי על ידי enable_daemon = false בקובץ התצורה.</translation>
    </message>
    <message>
        <source>To start it now: %1 (it also starts by itself at every login)</source>
        <translation>כדי להפעיל אותו עכשיו: %1 (הוא גם מופעל מעצמו בכל כניסה)</translation>
    </message>
    <message>
        <source>Usage: Skiffmate [&lt;AppImage&gt; [arguments...]]

Runs the AppImage, offering first to integrate it into the system.
Without arguments, opens the window with the integrated AppImages and the settings.</source>
        <translation>שימוש: Skiffmate [&lt;AppImage&gt; [ארגומנטים...]]

מפעיל את ה־AppImage, לאחר שמציע תחילה לשלב אותו במערכת.
ללא ארגומנטים, פותח את החלון עם קובצי ה־AppImage המשולבים וההגדרות.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Skiffmate Settings</source>
        <translation>הגדרות Skiffmate</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>שילוב</translation>
    </message>
    <message>
        <source>Folder for integrated AppImages:</source>
        <translation>תיקייה לקובצי AppImage משולבים:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>עיון…</translation>
    </message>
    <message>
        <source>Ask whether to move an AppImage there when it is first run</source>
        <translation>לשאול בהפעלה הראשונה של AppImage אם להעביר אותו לשם</translation>
    </message>
    <message>
        <source>Run the daemon that integrates AppImages in the watched folders automatically</source>
        <translation>להפעיל את שירות הרקע שמשלב אוטומטית קובצי AppImage מהתיקיות המנוטרות</translation>
    </message>
    <message>
        <source>Watched folders</source>
        <translation>תיקיות מנוטרות</translation>
    </message>
    <message>
        <source>Watch the Applications folder of mounted file systems</source>
        <translation>לנטר את התיקייה Applications במערכות קבצים מעוגנות</translation>
    </message>
    <message>
        <source>Additional folders to watch:</source>
        <translation>תיקיות נוספות לניטור:</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>הוספה…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>The destination %1 cannot be created. Please choose another folder.</source>
        <translation>לא ניתן ליצור את היעד %1. נא לבחור תיקייה אחרת.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>לא ניתן לשמור את ההגדרות ב־%1: %2</translation>
    </message>
    <message>
        <source>Choose the folder for integrated AppImages</source>
        <translation>בחירת התיקייה לקובצי AppImage משולבים</translation>
    </message>
    <message>
        <source>Choose a folder to watch</source>
        <translation>בחירת תיקייה לניטור</translation>
    </message>
</context>
<context>
    <name>SignatureLabel</name>
    <message>
        <source>Signature: checking...</source>
        <translation>חתימה: בבדיקה…</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>חתימה: %1</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>חתום בידי %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>חתימה לא תקפה</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>לא חתום</translation>
    </message>
</context>
<context>
    <name>UpdateAllRow</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>הגרסה הנוכחית: %1</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>מתבצעת בדיקת עדכון…</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>ממתין...</translation>
    </message>
    <message>
        <source>Cancelled; the AppImage was not changed.</source>
        <translation>בוטל; ה־AppImage לא שונה.</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>גרסה חדשה: %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <comment>current and new version</comment>
        <translation>%1 ← %2</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>יש עדכון זמין.</translation>
    </message>
    <message>
        <source>Already up to date.</source>
        <translation>כבר מעודכן.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>נכשל: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 מתוך %2</translation>
    </message>
    <message>
        <source>Updated to %1.</source>
        <translation>עודכן ל־%1.</translation>
    </message>
</context>
<context>
    <name>UpdateAllWindow</name>
    <message>
        <source>Update all</source>
        <translation>עדכון הכול</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>ביטול הכול</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>מעדכן...</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>מחפש עדכונים...</translation>
    </message>
    <message>
        <source>Updates available: %1 of %2</source>
        <translation>עדכונים זמינים: %1 מתוך %2</translation>
    </message>
    <message>
        <source>Updated: %1, up to date: %2, failed: %3</source>
        <translation>עודכנו: %1, מעודכנים: %2, נכשלו: %3</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>תיבת דו־שיח</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>מתבצעת בדיקת עדכון…</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>לא נמצאו עדכונים</translation>
    </message>
    <message>
        <source>No update information found</source>
        <translation>לא נמצאו פרטי עדכון</translation>
    </message>
    <message>
        <source>Could not find update information in AppImage:
%1

The AppImage doesn&apos;t support updating. Please ask the authors to embed update information to allow for easy updating.</source>
        <translation>לא נמצאו פרטי עדכון ב־AppImage:
%1

ה־AppImage אינו תומך בעדכון. נא לבקש מהיוצרים להטמיע בו פרטי עדכון כדי לאפשר עדכון קל.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>בדיקת העדכונים נכשלה</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 מעודכן.</translation>
    </message>
    <message>
        <source>Could not check for updates of %1:
%2</source>
        <translation>לא ניתן לבדוק עדכונים עבור %1:
%2</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>שחזור הגרסה הקודמת</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 הותקן.</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>הגרסה החדשה נשמרה בשם:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>הגרסה הקודמת נשמרה בשם:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>העדכון הצליח</translation>
    </message>
    <message>
        <source>The previous version could not be restored</source>
        <translation>לא ניתן לשחזר את הגרסה הקודמת</translation>
    </message>
    <message>
        <source>Previous version restored</source>
        <translation>הגרסה הקודמת שוחזרה</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 חזר.</translation>
    </message>
    <message>
        <source>The previous version is back as:
%1</source>
        <translation>הגרסה הקודמת חזרה בתור:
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
        <translation>יש עדכון</translation>
    </message>
    <message>
        <source>A new version of %1 is available.</source>
        <translation>גרסה חדשה של %1 זמינה.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>יש עדכונים</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>עדכון הכול</translation>
    </message>
    <message>
        <source>%1 %2 is available</source>
        <translation>%1 %2 זמין</translation>
    </message>
    <message>
        <source>%1 %2 is available; you have %3</source>
        <translation>%1 %2 זמין; אצלך %3</translation>
    </message>
    <message>
        <source>Updates for %1 and %2</source>
        <translation>עדכונים עבור %1 ו־%2</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3</source>
        <translation>עדכונים עבור %1, %2 ו־%3</translation>
    </message>
    <message>
        <source>Updates for %1, %2 and %3 more</source>
        <translation>עדכונים עבור %1, %2 ועוד %3</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>update available</source>
        <translation>יש עדכון</translation>
    </message>
    <message>
        <source>update available: %1</source>
        <translation>יש עדכון: %1</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>עדכני</translation>
    </message>
    <message>
        <source>no update information</source>
        <translation>אין פרטי עדכון</translation>
    </message>
    <message>
        <source>unsupported update information</source>
        <translation>פרטי עדכון שאינם נתמכים</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>הבדיקה נכשלה</translation>
    </message>
    <message>
        <source>signed by %1</source>
        <translation>חתום בידי %1</translation>
    </message>
    <message>
        <source>signature invalid</source>
        <translation>חתימה לא תקפה</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>לא חתום</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>עודכן</translation>
    </message>
    <message>
        <source>updated to %1</source>
        <translation>עודכן ל־%1</translation>
    </message>
    <message>
        <source>update cancelled</source>
        <translation>העדכון בוטל</translation>
    </message>
    <message>
        <source>update refused: signed by another key</source>
        <translation>העדכון נדחה: חתום במפתח אחר</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>העדכון נכשל</translation>
    </message>
</context>
<context>
    <name>UpdatePlacement</name>
    <message>
        <source>The new version could not be moved to %1.</source>
        <translation>לא ניתן להעביר את הגרסה החדשה אל %1.</translation>
    </message>
    <message>
        <source>The menu entry of %1 could not be written.</source>
        <translation>לא ניתן לכתוב את רשומת התפריט של %1.</translation>
    </message>
    <message>
        <source>No previous version of %1 is kept.</source>
        <translation>לא נשמרה גרסה קודמת של %1.</translation>
    </message>
    <message>
        <source>%1 already exists; the previous version was not restored.</source>
        <translation>%1 כבר קיים; הגרסה הקודמת לא שוחזרה.</translation>
    </message>
    <message>
        <source>The previous version could not be restored.</source>
        <translation>לא ניתן לשחזר את הגרסה הקודמת.</translation>
    </message>
</context>
<context>
    <name>appimage::update::qt::QtUpdater</name>
    <message>
        <source>Update AppImage</source>
        <translation>עדכון AppImage</translation>
    </message>
    <message>
        <source>Update for %1</source>
        <translation>עדכון עבור %1</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>הגרסה הנוכחית: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Run updated AppImage</source>
        <translation>הפעלת ה־AppImage המעודכן</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>יש עדכון זמין.</translation>
    </message>
    <message>
        <source>This AppImage is up to date.</source>
        <translation>ה־AppImage הזה עדכני.</translation>
    </message>
    <message>
        <source>This AppImage carries no update information.</source>
        <translation>ה־AppImage הזה אינו נושא פרטי עדכון.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>בדיקת העדכונים נכשלה: %1</translation>
    </message>
    <message>
        <source>Starting download...</source>
        <translation>ההורדה מתחילה…</translation>
    </message>
    <message>
        <source>%1 of %2 (%3/s)</source>
        <translation>%1 מתוך %2 (%3/שנ׳)</translation>
    </message>
    <message>
        <source>The new version was saved as:
%1</source>
        <translation>הגרסה החדשה נשמרה בשם:
%1</translation>
    </message>
    <message>
        <source>The previous version was kept as:
%1</source>
        <translation>הגרסה הקודמת נשמרה בשם:
%1</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>העדכון הצליח</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>אין עדכון זמין</translation>
    </message>
    <message>
        <source>The AppImage is already up to date.</source>
        <translation>ה־AppImage כבר עדכני.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>העדכון נכשל</translation>
    </message>
    <message>
        <source>The AppImage was not changed.

%1</source>
        <translation>ה־AppImage לא שונה.

%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>מתבצע ביטול…</translation>
    </message>
    <message>
        <source>%1, modified %2</source>
        <translation>%1, שונה ב־%2</translation>
    </message>
    <message>
        <source>%1, published %2</source>
        <translation>%1, פורסם ב־%2</translation>
    </message>
    <message>
        <source>New version: %1</source>
        <translation>גרסה חדשה: %1</translation>
    </message>
    <message>
        <source>The AppImage is now at version %1.</source>
        <translation>ה־AppImage נמצא כעת בגרסה %1.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>חתימה: %1</translation>
    </message>
    <message>
        <source>The new version of %1 is signed by another key than the version you have.

Your version is signed by:
%2

The new version is signed by:
%3

Only update if you know that its publisher has changed keys. Update anyway?</source>
        <translation>הגרסה החדשה של %1 חתומה במפתח אחר מזה של הגרסה שברשותך.

הגרסה שלך חתומה על ידי:
%2

הגרסה החדשה חתומה על ידי:
%3

יש לעדכן רק אם ידוע לך שהמפרסם החליף מפתחות. לעדכן בכל זאת?</translation>
    </message>
</context>
</TS>
