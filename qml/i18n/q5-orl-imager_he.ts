<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadExtractThread</name>
    <message>
        <source>Error extracting archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation type="unfinished"></translation>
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
    <name>ImageWriter</name>
    <message>
        <source>Flashing a board to %1 is not available in this version.</source>
        <translation>צריבת לוח דרך %1 אינה זמינה בגרסה זו.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1 GB.</source>
        <translation>נפח האחסון אינו מספיק.&lt;br&gt;נדרשים לפחות %1 GB.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>הקובץ אינו תמונת דיסק תקינה.&lt;br&gt;גודל הקובץ, %1 בתים, אינו כפולה של 512 בתים.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>התמונה נמצאה במטמון, ההורדה מדולגת</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>בחירת תמונה</translation>
    </message>
    <message>
        <source>Downloading and writing image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>שגיאה בסנכרון השעה. ניסיון חוזר בעוד 3 שניות</translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening image file</source>
        <translation type="unfinished"></translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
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
        <source>Cancelling...</source>
        <translation>מבטל...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>מסיים...</translation>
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
        <source>Language: </source>
        <translation>שפה: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>מקלדת: </translation>
    </message>
    <message>
        <source>Website of %1</source>
        <translation>האתר של %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>יצא לאור: %1</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>תכנות ההתקן דרך USB DFU ‏(Device Firmware Update)</translation>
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
    <message>
        <source>GB</source>
        <translation>GB</translation>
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
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>חזרה לתפריט הראשי</translation>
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
        <source>Online - %1 GB download</source>
        <translation>מקוון - הורדה של %1 GB</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>חברו קודם החסן USB עם תמונות.&lt;br&gt;התמונות צריכות להיות בתיקייה הראשית של החסן.</translation>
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
        <source>Starting DFU operation...</source>
        <translation>מתחיל פעולת DFU...</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>לא נבחר התקן אחסון.&lt;br&gt;בחרו התקן אחסון ונסו שוב.</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>מתכונן לכתיבה...</translation>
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
        <source>Waiting for authentication to access USB device...</source>
        <translation>ממתין לאישור גישה להתקן ה-USB...</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
