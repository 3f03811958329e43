<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Ошибка синхронизации времени. Повтор через 3 секунды</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>На коммутаторе Ethernet включён STP. Получение IP-адреса займёт много времени.</translation>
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
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Инициализация DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>Для режима DFU нужен URL образа</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Отправка образа на устройство (это может занять несколько минут)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Чтение образа из кэша или локального файла (загрузка не нужна)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>Сбой передачи DFU в конце образа: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Загрузка образа...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Образ не найден: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Получение файлов загрузчика...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Отправка файлов загрузчика...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Ожидание перехода устройства в режим DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Отправка %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 отправлен</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Ожидание повторного подключения устройства...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>Сбой передачи DFU (%1), повтор...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Сбой передачи DFU при отправке %1: %2&lt;br&gt;&lt;br&gt;Выключите плату, снова установите переключатели загрузки в режим DFU, включите питание и повторите попытку.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>Сбой передачи DFU при отправке %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Устройство записывает eMMC (не выключайте питание)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>Образ записан, но после извлечения плата не вышла из режима USB-накопителя, поэтому загрузочные файлы могли не обновиться.&lt;br&gt;Выключите плату, снова установите переключатели загрузки в режим DFU и повторите попытку.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>Устройство всё ещё записывает eMMC спустя %1 мин после окончания передачи.&lt;br&gt;НЕ выключайте плату: проверьте последовательную консоль и дождитесь окончания записи.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Образ успешно записан в eMMC! Выключите плату и переключите режим загрузки на eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Отправка образа: %1 / %2 МБ (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Не удалось создать временный файл для %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Не удалось загрузить файл загрузчика: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Получение списка загрузчиков...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Не удалось получить список загрузчиков, а резервных хешей нет. Проверьте сетевое подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Не удалось создать временный файл для образа DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Не удалось открыть временный файл образа DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Не удалось инициализировать USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Не удалось начать передачу DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Устройство DFU не найдено (VID:0x%1 PID:0x%2 alt:%3) после %4 попыток</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Этот образ нельзя настроить: в его начале нет таблицы разделов.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Этот образ нельзя настроить: его первый раздел заканчивается на %1 МБ, за пределами %2 МБ, которые можно удержать для настройки.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Не удалось создать временный файл для настройки образа: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Не удалось открыть временный файл для настройки образа: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Ошибка записи временного файла для настройки образа: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Не удалось прочитать настроенный образ: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>Сбой передачи DFU: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Загрузка повреждена. Хеш не совпадает.&lt;br&gt;Данные, уже отправленные на плату, неполны: запишите образ заново перед загрузкой.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Настройка образа...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Не удалось повторно открыть образ для настройки: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Переключение платы в режим USB-накопителя...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>Плата переключилась в режим USB-накопителя, но диск не появился в течение %1 с.&lt;br&gt;&lt;br&gt;Выключите плату, снова установите переключатели загрузки в режим DFU, включите питание и повторите попытку.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Запись образа на плату через USB-накопитель...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>не удалось создать</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>недоступен для записи</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>находится в оперативной памяти</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Не найден пригодный временный каталог для распаковки образа.&lt;br&gt;Проверены: %1&lt;br&gt;Это проблема прав доступа, а не места на диске.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Недостаточно места на диске для настройки образа.&lt;br&gt;Нужно около %1 МБ свободного места, доступно только %2 МБ.&lt;br&gt;Освободите место или запишите образ без настройки.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Не удалось инициализировать libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU не инициализирован</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Поиск устройства отменён пользователем</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Устройство DFU не найдено (VID:0x%1 PID:0x%2 alt:%3) после %4 попыток</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Не удалось открыть устройство DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Найдено устройство DFU: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Нет устройства DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Не удаётся захватить интерфейс: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Не удаётся установить альтернативный интерфейс: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Ошибка получения состояния DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Не удалось загрузить файл: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Загрузка %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Размер образа неизвестен, передача невозможна</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Передача %1 МБ на устройство (это может занять несколько минут)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Передача не была начата</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Передача превысила заявленный размер образа в %1 байт</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Файл образа пуст, передача невозможна</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Ошибка чтения файла во время передачи</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Передача отменена пользователем</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Ошибка устройства DFU: состояние=%1 статус=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>На устройстве была устаревшая сессия DFU, передача начинается заново...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Передано %1 / %2 МБ...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Ошибка опроса состояния: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Устройство неожиданно отключилось на этапе манифеста</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Ошибка DFU на этапе манифеста: статус=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Устройство находилось в состоянии %1 дольше %2 с</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Передача не завершена: отправлено %1 из %2 байт</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Ожидание завершения записи на устройстве...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Запуск записи загрузочного раздела eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>Файл пуст, отправлять нечего: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Несколько устройств DFU предлагают %1 (на USB %2 и %3); подключите только прошиваемую плату</translation>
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
        <translation>Ошибка распаковки архива: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Ошибка монтирования раздела FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Операционная система не смонтировала раздел FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Ошибка перехода в каталог «%1»</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Недостаточно места во временном каталоге для архива 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Загрузка повреждена. Хеш не совпадает</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>начало загрузки</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>отмонтирование накопителя</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>открытие накопителя</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Не удаётся открыть накопитель «%1».</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>удаление существующих данных с накопителя</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>обнуление первого и последнего МБ накопителя</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Ошибка записи при обнулении MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Ошибка записи при обнулении последней части карты.&lt;br&gt;Карта может сообщать неверный объём (возможно, подделка).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Ошибка записи файла на диск</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Ошибка записи на накопитель (при сбросе буфера)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Ошибка записи на накопитель (при fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Ошибка записи первого блока (таблицы разделов)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Настройка образа</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Ошибка чтения с накопителя.&lt;br&gt;Возможно, SD-карта неисправна.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Проверка записи не пройдена. Содержимое SD-карты отличается от записанного.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>Накопитель «%1» всё ещё используется: на нём смонтирована файловая система или его открыла другая программа. Закройте то, что его использует, и повторите попытку.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Недостаточно памяти для настройки образа</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Не удалось настроить образ</translation>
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
        <translation>Смонтирован как %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[ЗАЩИЩЁН ОТ ЗАПИСИ]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>СИСТЕМНЫЙ</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Ошибка форматирования (через udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Разметка не создала ожидаемый раздел FAT %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Ошибка запуска sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Ошибка разметки: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Ошибка запуска mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Ошибка выполнения mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Встроенный кардридер SD</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Имя хоста:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Задать имя пользователя и пароль</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Требуется пароль!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Настроить беспроводную сеть</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Пароль беспроводной сети</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Скрытый SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Страна беспроводной сети:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Задать региональные параметры</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Раскладка клавиатуры:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Шифрование диска (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Пароль диска:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Записать образ SD-карты на eMMC при первой загрузке</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID должен занимать от 1 до 32 байт и не содержать переводов строки и других управляющих символов.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>Сохранённый ключ относится к прежнему SSID: введите пароль ещё раз.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Выбор образа</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>ОТМЕНИТЬ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>ОТМЕНИТЬ ПРОВЕРКУ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Аутентификация не удалась или была отменена.&lt;br&gt;Для доступа к USB-устройству операции DFU нужны повышенные права.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Недостаточно места на накопителе.&lt;br&gt;Нужно не менее %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Файл не является образом диска.&lt;br&gt;Размер файла %1 байт не кратен 512 байтам.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Образ найден в кэше, загрузка пропущена</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Загрузка и запись образа</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Воспроизвести звук по завершении</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Извлечь носитель по завершении</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Последовательный порт </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Перечитать последовательные порты</translation>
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
        <translation>Язык: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Клавиатура: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>открытие файла образа</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Ошибка открытия файла образа &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ВЫЙТИ</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Ошибка записи файла на диск</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Настройка ОС</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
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
        <translation>Выпущено: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>В кэше на вашем компьютере</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локальный файл</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Онлайн — загрузка %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Вернуться в главное меню</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Раздача загрузочных файлов платы по сети</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager требуются права администратора, чтобы настроить порт Ethernet, подключённый к плате, и раздавать её загрузочные файлы и образ по DHCP и TFTP во время прошивки платы</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Предоставление пользователям доступа к платам в режиме прошивки по USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager требуются права администратора, чтобы установить правило udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules), позволяющее прошивать платы AM62x, подключённые по USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Запуск операции DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Подготовка к записи...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Ожидание разрешения на доступ к USB-устройству...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Загрузка... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Подготовка образа... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Запись... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Отправка... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Проверка... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Подготовка к записи... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Завершение...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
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
        <translation>Включить SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Использовать аутентификацию по паролю</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Разрешить только аутентификацию по открытому ключу</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys для «%1»:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Открытый ключ SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Удалить ключ %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Добавить ключ SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>ЗАПУСТИТЬ SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Включить VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>Требуется пароль VNC!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Пароль VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Гаджеты</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Включить гаджет накопителя</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Включить гаджет Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Включить последовательные гаджеты</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Накопитель</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Режим DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Прошить устройство через USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Загрузка по сети</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Записывает образ во встроенную память eMMC платы по сети</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Накопители не найдены</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Исключить системные диски</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Передача отменена</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Последовательный порт не найден!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Не удаётся открыть порт: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Тайм-аут ожидания состояния</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Блок %1 отклонён %2 раз</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Неверное начало передачи XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Процесс отменён пользователем. Перед повторной попыткой выключите и снова включите плату!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash не поддерживается для этой платы. Эта ошибка указывает на повреждённую конфигурацию JSON!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Не удалось загрузить загрузочные файлы!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Загрузка загрузочных файлов</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Тайм-аут при загрузке загрузочных файлов!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Ошибка начала связи с сервером netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Программа netfeeder не найдена. Вероятно, пакет повреждён!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Загрузка образа</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Не удалось загрузить и распаковать!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>Плата ожидает загрузки</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Ошибка подключения к серверу netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Ошибка начала связи с платой</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Ошибка отправки файла по XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP-серверу не удалось отправить файл образа!</translation>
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
        <translation>ВЫБРАТЬ ПЛАТУ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>ВЫБРАТЬ ОС</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Накопитель</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Режим DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Загрузка по сети</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>ВЫБРАТЬ НАКОПИТЕЛЬ</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Свой репозиторий: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Сеть ещё не готова</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Управление с клавиатуры: &lt;tab&gt; следующая кнопка &lt;пробел&gt; нажать кнопку/выбрать пункт &lt;стрелки вверх/вниз&gt; перемещение по спискам</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager ещё занят.&lt;br&gt;Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Доступна более новая версия Imager.&lt;br&gt;Открыть сайт, чтобы скачать её?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Сначала подключите USB-флешку с образами.&lt;br&gt;Образы должны лежать в корневой папке флешки.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Переключатели режима загрузки</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Установите переключатели режима загрузки на загрузку DFU, как показано на рисунке.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD-карта защищена от записи.&lt;br&gt;Сдвиньте переключатель блокировки на левой стороне карты вверх и попробуйте снова.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Образ будет отправлен на устройство через DFU.&lt;br&gt;Продолжить?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Все данные на «%1» будут удалены.&lt;br&gt;Продолжить?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Накопитель не выбран.&lt;br&gt;Выберите накопитель и попробуйте снова.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; очищен&lt;br&gt;&lt;br&gt;Теперь можно извлечь SD-карту из кардридера</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Прошивка DFU успешно завершена!&lt;br&gt;&lt;br&gt;Выключив плату, установите переключатели режима загрузки на загрузку eMMC, как показано на рисунке. После включения питания система загрузится сама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; записан на &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Процесс завершён. Можно подключиться к плате через последовательный порт.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; записан на &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Теперь можно извлечь SD-карту из кардридера. При выключенной плате вставьте SD-карту и установите переключатели режима загрузки на загрузку с SD, как показано на рисунке. После включения питания система загрузится с SD-карты.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; записан на &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Теперь можно извлечь SD-карту из кардридера</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Отформатировать карту в FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Свой образ</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Выбрать файл .img на компьютере</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: нет дисплея, на котором можно открыть окно (не заданы ни DISPLAY, ни WAYLAND_DISPLAY); используйте --cli, чтобы записать образ из командной строки</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендуется)</translation>
    </message>
</context>
</TS>
