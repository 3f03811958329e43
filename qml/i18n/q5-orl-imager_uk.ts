<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Помилка синхронізації часу. Повтор через 3 секунди</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>На комутаторі Ethernet увімкнено STP. Отримання IP-адреси триватиме довго.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Плата</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Ініціалізація DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Для режиму DFU потрібна URL-адреса образу</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Надсилання образу на пристрій (це може тривати кілька хвилин)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Читання образу з кешу або локального файлу (завантаження не потрібне)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Збій передавання DFU наприкінці образу: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Завантаження образу...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Образ не знайдено: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Отримання файлів завантажувача...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Надсилання файлів завантажувача...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Очікування переходу пристрою в режим DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Надсилання %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 надіслано</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Очікування повторного підключення пристрою...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Збій передавання DFU (%1), повторна спроба...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Збій передавання DFU під час надсилання %1: %2&lt;br&gt;&lt;br&gt;Вимкніть плату, знову встановіть перемикачі завантаження в режим DFU, увімкніть живлення й повторіть спробу.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Збій передавання DFU під час надсилання %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Пристрій записує eMMC (не вимикайте живлення)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Образ записано, але після вилучення плата не вийшла з режиму USB-накопичувача, тож завантажувальні файли могли не оновитися.&lt;br&gt;Вимкніть плату, знову встановіть перемикачі завантаження в режим DFU і повторіть спробу.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Пристрій досі записує eMMC через %1 хв після завершення передавання.&lt;br&gt;НЕ вимикайте плату: перевірте послідовну консоль і дочекайтеся завершення запису.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Образ успішно записано в eMMC! Вимкніть плату й перемкніть режим завантаження на eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Надсилання образу: %1 / %2 МБ (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Не вдалося створити тимчасовий файл для %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Не вдалося завантажити файл завантажувача: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Отримання списку завантажувачів...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Не вдалося отримати список завантажувачів, а резервних хешів немає. Перевірте мережеве з&apos;єднання й повторіть спробу.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Не вдалося створити тимчасовий файл для образу DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Не вдалося відкрити тимчасовий файл образу DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Не вдалося ініціалізувати USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Не вдалося розпочати передавання DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Пристрій DFU не знайдено (VID:0x%1 PID:0x%2 alt:%3) після %4 спроб</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Цей образ не можна налаштувати: на його початку немає таблиці розділів.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Цей образ не можна налаштувати: його перший розділ закінчується на %1 МБ, за межею %2 МБ, які можна притримати для налаштування.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Не вдалося створити тимчасовий файл для налаштування образу: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Не вдалося відкрити тимчасовий файл для налаштування образу: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Помилка запису тимчасового файлу для налаштування образу: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Не вдалося зчитати налаштований образ: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Збій передавання DFU: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Завантаження пошкоджене. Хеш не збігається.&lt;br&gt;Дані, вже надіслані на плату, неповні: запишіть образ ще раз перед завантаженням.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Налаштування образу...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Не вдалося повторно відкрити образ для налаштування: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Перемикання плати в режим USB-накопичувача...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Плата перейшла в режим USB-накопичувача, але диск не з&apos;явився протягом %1 с.&lt;br&gt;&lt;br&gt;Вимкніть плату, знову встановіть перемикачі завантаження в режим DFU, увімкніть живлення й повторіть спробу.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Запис образу на плату через USB-накопичувач...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>не вдалося створити</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>недоступний для запису</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>розміщений в оперативній пам&apos;яті</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Не знайдено придатного тимчасового каталогу для розпакування образу.&lt;br&gt;Перевірено: %1&lt;br&gt;Це проблема прав доступу, а не місця на диску.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Недостатньо місця на диску для налаштування образу.&lt;br&gt;Потрібно близько %1 МБ вільного місця, доступно лише %2 МБ.&lt;br&gt;Звільніть місце або запишіть образ без налаштування.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Не вдалося ініціалізувати libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU не ініціалізовано</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Пошук пристрою скасовано користувачем</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Пристрій DFU не знайдено (VID:0x%1 PID:0x%2 alt:%3) після %4 спроб</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Не вдалося відкрити пристрій DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Знайдено пристрій DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Немає пристрою DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Не вдається захопити інтерфейс: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Не вдається встановити альтернативний інтерфейс: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Помилка отримання стану DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Не вдалося завантажити файл: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Завантаження %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Розмір образу невідомий, передавання неможливе</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Передавання %1 МБ на пристрій (це може тривати кілька хвилин)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Передавання не розпочато</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Передавання перевищило заявлений розмір образу в %1 байт</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Не вдалося відкрити файл: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Файл образу порожній, передавання неможливе</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Помилка читання файлу під час передавання</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Передавання скасовано користувачем</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Помилка пристрою DFU: стан=%1 статус=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>На пристрої була застаріла сесія DFU, передавання починається спочатку...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Передано %1 / %2 МБ...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Помилка опитування стану: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Пристрій несподівано від&apos;єднався на етапі маніфесту</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Помилка DFU на етапі маніфесту: статус=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Пристрій залишався в стані %1 довше ніж %2 с</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Передавання неповне: надіслано %1 з %2 байт</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Очікування завершення запису на пристрої...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Запуск запису завантажувального розділу eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Файл порожній, нічого надсилати: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Кілька пристроїв DFU пропонують %1 (на USB %2 і %3); під&apos;єднайте лише плату, яку потрібно прошити</translation>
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
        <translation>Помилка розпакування архіву: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Помилка монтування розділу FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Операційна система не змонтувала розділ FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Помилка переходу до каталогу «%1»</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Недостатньо місця в тимчасовому каталозі для архіву 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Завантаження пошкоджене. Хеш не збігається</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>початок завантаження</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>відмонтування накопичувача</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>відкриття накопичувача</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Не вдається відкрити накопичувач «%1».</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>видалення наявних даних із накопичувача</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>обнулення першого й останнього МБ накопичувача</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Помилка запису під час обнулення MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Помилка запису під час обнулення останньої частини картки.&lt;br&gt;Картка може повідомляти хибний обсяг (можливо, підробка).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Помилка запису файлу на диск</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Помилка запису на накопичувач (під час скидання буфера)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Помилка запису на накопичувач (під час fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Помилка запису першого блока (таблиці розділів)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Налаштування образу</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Помилка читання з накопичувача.&lt;br&gt;Можливо, SD-картка несправна.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Перевірка запису не пройдена. Вміст SD-картки відрізняється від записаного.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Накопичувач «%1» досі використовується: на ньому змонтовано файлову систему або його відкрила інша програма. Закрийте те, що його використовує, і повторіть спробу.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Недостатньо пам&apos;яті для налаштування образу</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Не вдалося налаштувати образ</translation>
    </message>
</context>
<context>
    <name>DriveDelegate</name>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>Змонтовано як %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[ЗАХИЩЕНО ВІД ЗАПИСУ]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>СИСТЕМНИЙ</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Помилка форматування (через udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Розмітка не створила очікуваний розділ FAT %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Помилка запуску sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Помилка розмітки: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Помилка запуску mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Помилка виконання mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Вбудований зчитувач SD-карток</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Ім&apos;я хоста:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Задати ім&apos;я користувача та пароль</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Потрібен пароль!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Налаштувати бездротову мережу</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Пароль бездротової мережі</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Прихований SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Країна бездротової мережі:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Задати регіональні параметри</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Часовий пояс:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Розкладка клавіатури:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Шифрування диска (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Пароль диска:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Записати образ SD-картки на eMMC під час першого запуску</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID має займати від 1 до 32 байтів і не містити розривів рядків та інших керівних символів.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Збережений ключ належить попередньому SSID: введіть пароль ще раз.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Вибір образу</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>СКАСУВАТИ ЗАПИС</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>СКАСУВАТИ ПЕРЕВІРКУ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Автентифікація не вдалася або її скасовано.&lt;br&gt;Для доступу до USB-пристрою операції DFU потрібні підвищені права.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Недостатньо місця на накопичувачі.&lt;br&gt;Потрібно щонайменше %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Файл не є образом диска.&lt;br&gt;Розмір файлу %1 байт не кратний 512 байтам.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Образ знайдено в кеші, завантаження пропущено</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Завантаження та запис образу</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Відтворити звук після завершення</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Вилучити носій після завершення</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Послідовний порт </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Перечитати послідовні порти</translation>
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
        <translation>Мова: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Клавіатура: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>відкриття файлу образу</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Помилка відкриття файлу образу &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОВЖИТИ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ВИЙТИ</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Помилка запису файлу на диск</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Налаштування ОС</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Служби</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ЗБЕРЕГТИ</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Сайт %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Випущено: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>У кеші на вашому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локальний файл</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Онлайн — завантаження %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Повернутися до головного меню</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Роздача файлів завантаження плати мережею</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager потребує прав адміністратора, щоб налаштувати порт Ethernet, під&apos;єднаний до плати, і роздавати її файли завантаження та образ через DHCP і TFTP під час прошивання плати</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Надання користувачам доступу до плат у режимі прошивання через USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager потребує прав адміністратора, щоб установити правило udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules), яке дає змогу прошивати плати AM62x, під&apos;єднані через USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Запуск операції DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Підготовка до запису...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Очікування дозволу на доступ до USB-пристрою...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Завантаження... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Підготовка образу... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Запис... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Надсилання... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Перевірка... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Підготовка до запису... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Завершення...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ServicesOptionsPage</name>
    <message>
        <source>Enable SSH</source>
        <translation>Увімкнути SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Використовувати автентифікацію паролем</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Дозволити лише автентифікацію відкритим ключем</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys для «%1»:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Відкритий ключ SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Видалити ключ</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Видалити ключ %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Додати ключ SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>ЗАПУСТИТИ SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Увімкнути VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Потрібен пароль VNC!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Пароль VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Гаджети</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Увімкнути гаджет накопичувача</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Увімкнути гаджет Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Увімкнути послідовні гаджети</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Накопичувач</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Режим DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Прошити пристрій через USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Завантаження мережею</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Записує образ у вбудовану пам&apos;ять eMMC плати через мережу</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Накопичувачів не знайдено</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Виключити системні диски</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Передавання скасовано</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Послідовний порт не знайдено!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Не вдається відкрити файл: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Не вдається відкрити порт: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Тайм-аут очікування стану</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Блок %1 відхилено %2 разів</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Неправильний початок передавання XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Не вдається прочитати файл: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Процес скасовано користувачем. Перед повторною спробою вимкніть і знову увімкніть плату!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash не підтримується для цієї плати. Ця помилка вказує на пошкоджену конфігурацію JSON!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Не вдалося завантажити файли завантаження!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Завантаження файлів завантаження</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Тайм-аут під час завантаження файлів завантаження!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Помилка початку зв&apos;язку із сервером netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Програму netfeeder не знайдено. Імовірно, пакет пошкоджено!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Завантаження образу</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Не вдалося завантажити й розпакувати!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Плата очікує завантаження</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Помилка підключення до сервера netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Помилка початку зв&apos;язку з платою</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Помилка надсилання файлу через XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP-серверу не вдалося надіслати файл образу!</translation>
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
        <translation>Плата</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>ВИБРАТИ ПЛАТУ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>ВИБРАТИ ОС</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Накопичувач</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Режим DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Завантаження мережею</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>ВИБРАТИ НАКОПИЧУВАЧ</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Власний репозиторій: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Мережа ще не готова</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Керування з клавіатури: &lt;tab&gt; наступна кнопка &lt;пробіл&gt; натиснути кнопку/вибрати пункт &lt;стрілки вгору/вниз&gt; переміщення списками</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager ще зайнятий.&lt;br&gt;Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Доступна новіша версія Imager.&lt;br&gt;Відкрити сайт, щоб завантажити її?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Спершу під&apos;єднайте USB-флешку з образами.&lt;br&gt;Образи мають лежати в кореневій теці флешки.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Перемикачі режиму завантаження</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Встановіть перемикачі режиму завантаження на завантаження DFU, як показано на малюнку.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD-карту захищено від запису.&lt;br&gt;Посуньте перемикач блокування на лівому боці карти вгору і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Образ буде надіслано на пристрій через DFU.&lt;br&gt;Продовжити?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Усі дані на «%1» буде стерто.&lt;br&gt;Продовжити?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Накопичувач не вибрано.&lt;br&gt;Виберіть накопичувач і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Запис завершено</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; очищено&lt;br&gt;&lt;br&gt;Тепер можна вийняти SD-карту зі зчитувача</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Прошивку DFU успішно завершено!&lt;br&gt;&lt;br&gt;Вимкнувши плату, встановіть перемикачі режиму завантаження на завантаження eMMC, як показано на малюнку. Після ввімкнення живлення система завантажиться сама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; записано на &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Процес завершено. Можна під&apos;єднатися до плати через послідовний порт.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; записано на &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тепер можна вийняти SD-карту зі зчитувача. При вимкненій платі вставте SD-карту і встановіть перемикачі режиму завантаження на завантаження з SD, як показано на малюнку. Після ввімкнення живлення система завантажиться з SD-карти.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; записано на &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тепер можна вийняти SD-карту зі зчитувача</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Відформатувати карту у FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Власний образ</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Вибрати файл .img на комп&apos;ютері</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: немає дисплея, на якому можна відкрити вікно (не задано ні DISPLAY, ні WAYLAND_DISPLAY); скористайтеся --cli, щоб записати образ із командного рядка</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендовано)</translation>
    </message>
</context>
</TS>
