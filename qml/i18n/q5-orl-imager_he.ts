<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>שגיאה בסנכרון השעה. ניסיון חוזר בעוד 3 שניות</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP מופעל במתג ה-Ethernet שלכם. קבלת כתובת IP תימשך זמן רב.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>מאתחל DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>מצב DFU דורש כתובת URL של תמונה</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>שולח את התמונה להתקן (הפעולה עשויה להימשך מספר דקות)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>קורא את התמונה מהמטמון או מקובץ מקומי (אין צורך בהורדה)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>העברת DFU נכשלה בסוף התמונה: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>מוריד את התמונה...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>התמונה לא נמצאה: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>מביא את קובצי מנהל האתחול...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>שולח את קובצי מנהל האתחול...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>ממתין שההתקן ייכנס למצב DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>שולח את %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 נשלח</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>ממתין לחיבור מחדש של ההתקן...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>העברת DFU נכשלה (%1), מנסה שוב...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>העברת DFU נכשלה בעת שליחת %1: %2&lt;br&gt;&lt;br&gt;כבו את הלוח, העבירו שוב את מתגי האתחול למצב DFU, חברו מחדש את המתח ונסו שוב.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>העברת DFU נכשלה בעת שליחת %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>ההתקן כותב ל-eMMC (אין לכבות)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>התמונה נכתבה, אך הלוח לא יצא ממצב אחסון המוני USB לאחר ההוצאה, ולכן ייתכן שקובצי האתחול לא עודכנו.&lt;br&gt;כבו את הלוח, העבירו שוב את מתגי האתחול למצב DFU ונסו שוב.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>ההתקן עדיין כותב ל-eMMC %1 דקות לאחר סיום ההעברה.&lt;br&gt;אל תכבו עדיין את הלוח: בדקו את המסוף הטורי והמתינו עד שהכתיבה תיפסק.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>התמונה נכתבה ל-eMMC בהצלחה! כבו את הלוח והעבירו את מצב האתחול ל-eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>שולח את התמונה: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>יצירת קובץ זמני עבור %1 נכשלה</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>הורדת קובץ מנהל האתחול נכשלה: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>מביא את רשימת מנהלי האתחול...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>הבאת רשימת מנהלי האתחול נכשלה ואין גיבובים חלופיים. בדקו את חיבור הרשת ונסו שוב.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>יצירת קובץ זמני עבור תמונת ה-DFU נכשלה</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>פתיחת הקובץ הזמני של תמונת ה-DFU נכשלה</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>אתחול USB נכשל: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>התחלת העברת ה-DFU נכשלה: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>לא נמצא התקן DFU (VID:0x%1 PID:0x%2 alt:%3) לאחר %4 ניסיונות</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>לא ניתן להתאים תמונה זו: לא נמצאה טבלת מחיצות בתחילתה.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>לא ניתן להתאים תמונה זו: המחיצה הראשונה שלה מסתיימת ב-%1 MB, מעבר ל-%2 MB שניתן לשמור לצורך ההתאמה.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>יצירת קובץ זמני להתאמת התמונה נכשלה: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>פתיחת הקובץ הזמני להתאמת התמונה נכשלה: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>שגיאה בכתיבת הקובץ הזמני להתאמת התמונה: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>קריאה חוזרת של התמונה המותאמת נכשלה: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>העברת DFU נכשלה: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>ההורדה פגומה. הגיבוב אינו תואם.&lt;br&gt;הנתונים שכבר נשלחו ללוח אינם שלמים: כתבו את התמונה שוב לפני האתחול.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>מתאים את התמונה...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>פתיחה מחדש של התמונה להתאמה נכשלה: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>מעביר את הלוח למצב אחסון המוני USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>הלוח עבר למצב אחסון המוני USB, אך לא הופיע דיסק בתוך %1 שניות.&lt;br&gt;&lt;br&gt;כבו את הלוח, העבירו שוב את מתגי האתחול למצב DFU, חברו מחדש את המתח ונסו שוב.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>כותב את התמונה ללוח דרך אחסון המוני USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>לא ניתן היה ליצור</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>אינה ניתנת לכתיבה</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>נמצאת בזיכרון RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>לא נמצאה תיקייה זמנית שמישה לחילוץ התמונה.&lt;br&gt;נוסו: %1&lt;br&gt;זו בעיית הרשאות, לא בעיית מקום בדיסק.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>אין מספיק מקום בדיסק להתאמת התמונה.&lt;br&gt;נדרשים כ-%1 MB פנויים, אך זמינים רק %2 MB.&lt;br&gt;פנו מקום בדיסק, או כתבו את התמונה ללא התאמה.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>אתחול libusb נכשל: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU לא אותחל</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>חיפוש ההתקן בוטל על ידי המשתמש</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>לא נמצא התקן DFU (VID:0x%1 PID:0x%2 alt:%3) לאחר %4 ניסיונות</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>פתיחת התקן ה-DFU נכשלה: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>נמצא התקן DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>אין התקן DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>לא ניתן לתפוס את הממשק: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>לא ניתן להגדיר ממשק חלופי: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>שגיאה בקבלת מצב DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>טעינת הקובץ נכשלה: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>מוריד את %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ההורדה נכשלה: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>גודל התמונה אינו ידוע, לא ניתן להעביר</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>מזרים %1 MB להתקן (הפעולה עשויה להימשך מספר דקות)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>ההעברה לא התחילה</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>ההעברה חרגה מגודל התמונה המוצהר של %1 בתים</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>פתיחת הקובץ נכשלה: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>קובץ התמונה ריק, לא ניתן להעביר</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>שגיאת קריאת קובץ במהלך ההזרמה</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>ההעברה בוטלה על ידי המשתמש</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>שגיאת הורדה: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>שגיאת התקן DFU: מצב=%1 סטטוס=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>בהתקן הייתה הפעלת DFU ישנה, ההעברה מתחילה מחדש מההתחלה...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>הועברו %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>שגיאה בתשאול המצב: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>ההתקן התנתק באופן בלתי צפוי בשלב ה-manifest</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>שגיאת DFU בשלב ה-manifest: סטטוס=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>ההתקן נשאר במצב %1 יותר מ-%2 שניות</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>ההעברה לא הושלמה: נשלחו %1 מתוך %2 בתים</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>ממתין שההתקן יסיים לכתוב...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>מפעיל כתיבה למחיצת האתחול של ה-eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>הקובץ ריק, אין מה לשלוח: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>יותר מהתקן DFU אחד מציע את %1 (ב-USB %2 וב-%3); חברו רק את הלוח שברצונכם לצרוב</translation>
    </message>
    <message>
        <source>the board reported status %1 (%2) in state %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after all %2 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at block %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadExtractThread</name>
    <message>
        <source>Error extracting archive: %1</source>
        <translation>שגיאה בחילוץ הארכיון: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>שגיאה בעיגון מחיצת FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>מערכת ההפעלה לא עיגנה את מחיצת ה-FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>שגיאה במעבר לתיקייה &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>אין מספיק מקום בתיקייה הזמנית עבור ארכיון ה-7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>ההורדה פגומה. הגיבוב אינו תואם</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>שגיאה בהורדה: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>מתחיל הורדה</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>מנתק את הכונן</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>פותח את הכונן</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>לא ניתן לפתוח את התקן האחסון &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>מוחק את הנתונים הקיימים בכונן</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>מאפס את ה-MB הראשון והאחרון בכונן</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>שגיאת כתיבה בעת איפוס ה-MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>שגיאת כתיבה בעת ניסיון לאפס את החלק האחרון של הכרטיס.&lt;br&gt;ייתכן שהכרטיס מדווח על נפח שגוי (אולי זיוף).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>שגיאה בכתיבת הקובץ לדיסק</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>שגיאה בכתיבה לאחסון (בעת ריקון המאגר)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>שגיאה בכתיבה לאחסון (במהלך fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>שגיאה בכתיבת הבלוק הראשון (טבלת המחיצות)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>מתאים את התמונה</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>שגיאה בקריאה מהאחסון.&lt;br&gt;ייתכן שכרטיס ה-SD פגום.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>אימות הכתיבה נכשל. תוכן כרטיס ה-SD שונה ממה שנכתב אליו.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>התקן האחסון &apos;%1&apos; עדיין בשימוש: מערכת קבצים בו מעוגנת או שתוכנה אחרת פתחה אותו. סגרו את מה שמשתמש בו ונסו שוב.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>אין מספיק זיכרון להתאמת התמונה</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>התאמת התמונה נכשלה</translation>
    </message>
</context>
<context>
    <name>DriveDelegate</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>מעוגן ב-%1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[מוגן מפני כתיבה]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>מערכת</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>שגיאה באתחול (דרך udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>החלוקה למחיצות לא יצרה את מחיצת ה-FAT הצפויה %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>שגיאה בהפעלת sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>שגיאה בחלוקה למחיצות: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>שגיאה בהפעלת mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>שגיאה בהרצת mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>קורא כרטיסי SD פנימי</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>הגדרת שם מארח:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>הגדרת שם משתמש וסיסמה</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>נדרשת סיסמה!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>הגדרת רשת אלחוטית</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>סיסמת הרשת האלחוטית</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>הצגת הסיסמה</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>SSID מוסתר</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>מדינת הרשת האלחוטית:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>הגדרות אזוריות</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>אזור זמן:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>פריסת מקלדת:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>הצפנת הדיסק (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>סיסמת הדיסק:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>כתיבת תמונת כרטיס ה-SD ל-eMMC באתחול הראשון</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>ה-SSID חייב להיות באורך 1 עד 32 בתים, ללא מעברי שורה או תווי בקרה אחרים.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>המפתח השמור שייך ל-SSID הקודם: הזינו שוב את הסיסמה.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>בחירת תמונה</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>ביטול הכתיבה</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>ביטול האימות</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>האימות נכשל או בוטל.&lt;br&gt;פעולת DFU דורשת הרשאות מוגברות כדי לגשת להתקן ה-USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>נפח האחסון אינו מספיק.&lt;br&gt;נדרשים לפחות %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>הקובץ אינו תמונת דיסק תקינה.&lt;br&gt;גודל הקובץ, %1 בתים, אינו כפולה של 512 בתים.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>התמונה נמצאה במטמון, ההורדה מדולגת</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>מוריד וכותב את התמונה</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>השמעת צליל בסיום</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>הוצאת המדיה בסיום</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>יציאה טורית </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>טעינה מחדש של היציאות הטוריות</translation>
    </message>
    <message>
        <source>Ethernet </source>
        <translation>Ethernet </translation>
    </message>
</context>
<context>
    <name>LanguageBar</name>
    <message>
        <source>Language: </source>
        <translation>שפה: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>מקלדת: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>פותח את קובץ התמונה</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>שגיאה בפתיחת קובץ התמונה &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>שגיאה בכתיבת הקובץ לדיסק</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>התאמה אישית של מערכת ההפעלה</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>שירותים</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>שמירה</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>האתר של %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>יצא לאור: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>במטמון במחשב שלך</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>קובץ מקומי</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>מקוון - הורדה של %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>חזרה לתפריט הראשי</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>הגשת קובצי האתחול של לוח דרך הרשת</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>התוכנה Q5 Orlith Imager זקוקה להרשאות מנהל כדי להגדיר את יציאת ה-Ethernet המחוברת ללוח ולהגיש את קובצי האתחול שלו ואת קובץ התמונה באמצעות DHCP ו-TFTP בזמן צריבת הלוח</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>מתן גישה למשתמשים ללוחות במצב צריבה דרך USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>התוכנה Q5 Orlith Imager זקוקה להרשאות מנהל כדי להתקין כלל udev ‏(/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) שמאפשר לכם לצרוב לוחות AM62x המחוברים ב-USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>מתחיל פעולת DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>מתכונן לכתיבה...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>ממתין לאישור גישה להתקן ה-USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>מוריד... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>מכין תמונה... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>כותב... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>שולח... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>מאמת... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>מתכונן לכתיבה... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>מסיים...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>מבטל...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ServicesOptionsPage</name>
    <message>
        <source>Enable SSH</source>
        <translation>הפעלת SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>שימוש באימות באמצעות סיסמה</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>התרת אימות באמצעות מפתח ציבורי בלבד</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys עבור &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>מפתח SSH ציבורי %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>מחיקת מפתח</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>מחיקת מפתח %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>הוספת מפתח SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>הרצת SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>הפעלת VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>נדרשת סיסמת VNC!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>סיסמת VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>גאדג&apos;טים</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>הפעלת גאדג&apos;ט אחסון</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>הפעלת גאדג&apos;ט Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>הפעלת גאדג&apos;טים טוריים</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>אחסון</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>מצב DFU ‏(eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>תכנות ההתקן דרך USB DFU ‏(Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>אתחול מהרשת</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>כותב את התמונה לזיכרון ה-eMMC הפנימי של הלוח דרך הרשת</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>לא נמצאו התקני אחסון</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>החרגת כונני מערכת</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>ההעברה בוטלה</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>יציאה טורית לא נמצאה!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>לא ניתן לפתוח את הקובץ: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>לא ניתן לפתוח את היציאה: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>תם הזמן להמתנה למצב</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>בלוק %1 נדחה %2 פעמים</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>תם הזמן</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>התחלה שגויה של שידור XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>לא ניתן לקרוא את הקובץ: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>התהליך בוטל על ידי המשתמש. כבו והדליקו את הלוח לפני שתנסו שוב!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash אינו נתמך בלוח זה. שגיאה זו מעידה על תצורת JSON פגומה!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>הורדת קובצי האתחול נכשלה!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>מוריד את קובצי האתחול</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>תם הזמן בעת הורדת קובצי האתחול!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>שגיאה בהתחלת התקשורת עם שרת netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>קובץ ההפעלה של netfeeder לא נמצא. כנראה שהחבילה פגומה!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>מוריד את התמונה</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>ההורדה והחילוץ נכשלו!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>הלוח ממתין לאתחול</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>שגיאה בהתחברות לשרת netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>שגיאה בהתחלת התקשורת עם הלוח</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>תם הזמן</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>שגיאה בשליחת הקובץ ב-XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>שרת ה-TFTP לא הצליח לשלוח את קובץ התמונה!</translation>
    </message>
    <message>
        <source>The image is too large for network boot: the board loads it in ten parts of less than 4 GiB each, so it takes at most %1 bytes (40 GiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 has a default route, so it looks like a network rather than a cable to the board. Everybody on it can ask for the boot files and the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: another DHCP server (%1) answers on the board&apos;s interface; the board may take its address from there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Q5 Orlith Image Writer %1</source>
        <translation>Q5 Orlith Image Writer %1</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager</source>
        <translation>Q5 Orlith Imager</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>בחירת לוח</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>מערכת הפעלה</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>בחירת מערכת הפעלה</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>אחסון</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>מצב DFU ‏(eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>אתחול מהרשת</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>בחירת אחסון</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>מאגר מותאם: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>הרשת עדיין לא מוכנה</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>ניווט במקלדת: &lt;tab&gt; לכפתור הבא &lt;רווח&gt; לחיצה על כפתור/בחירת פריט &lt;חץ למעלה/למטה&gt; תנועה ברשימות</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>לצאת בכל זאת?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager עדיין עסוק.&lt;br&gt;לצאת בכל זאת?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>יש עדכון</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>יש גרסה חדשה יותר של Imager.&lt;br&gt;לפתוח את האתר כדי להוריד אותה?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>חברו קודם החסן USB עם תמונות.&lt;br&gt;התמונות צריכות להיות בתיקייה הראשית של החסן.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>מתגי מצב האתחול</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>כוונו את מתגי מצב האתחול לאתחול DFU כפי שמוצג בתמונה.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>כרטיס ה-SD מוגן מפני כתיבה.&lt;br&gt;הזיזו כלפי מעלה את מתג הנעילה בצד השמאלי של הכרטיס ונסו שוב.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>התמונה תישלח להתקן דרך DFU.&lt;br&gt;להמשיך בכל זאת?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>כל הנתונים ב-&apos;%1&apos; יימחקו.&lt;br&gt;להמשיך בכל זאת?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>לא נבחר התקן אחסון.&lt;br&gt;בחרו התקן אחסון ונסו שוב.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>הכתיבה הצליחה</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; נמחק&lt;br&gt;&lt;br&gt;אפשר להוציא עכשיו את כרטיס ה-SD מהקורא</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>תכנות ה-DFU הסתיים בהצלחה!&lt;br&gt;&lt;br&gt;לאחר כיבוי הלוח, כוונו את מתגי מצב האתחול לאתחול eMMC כפי שמוצג בתמונה. עם חזרת החשמל המערכת תאתחל מעצמה.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; נכתב אל &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;התהליך הסתיים. אפשר להתחבר ללוח דרך היציאה הטורית.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; נכתב אל &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;אפשר להוציא עכשיו את כרטיס ה-SD מהקורא. כשהלוח כבוי, הכניסו את כרטיס ה-SD וכוונו את מתגי מצב האתחול לאתחול SD כפי שמוצג בתמונה. עם חזרת החשמל המערכת תאתחל מכרטיס ה-SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; נכתב אל &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;אפשר להוציא עכשיו את כרטיס ה-SD מהקורא</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>פרמוט הכרטיס כ-FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>תמונה מותאמת</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>בחירת קובץ ‎.img מהמחשב</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: אין תצוגה לפתיחת החלון (לא DISPLAY ולא WAYLAND_DISPLAY מוגדרים); השתמשו ב---cli כדי לכתוב תמונה משורת הפקודה</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(מומלץ)</translation>
    </message>
</context>
</TS>
