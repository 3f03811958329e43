<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <source>Flashing a board to %1 is not available in this version.</source>
        <translation>此版本不支援透過 %1 燒錄開發板。</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1 GB.</source>
        <translation>儲存容量不足。&lt;br&gt;至少需要 %1 GB。</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>輸入檔案不是有效的磁碟映像。&lt;br&gt;檔案大小 %1 位元組不是 512 位元組的整數倍。</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>在快取中找到映像，略過下載</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>選擇映像</translation>
    </message>
    <message>
        <source>Downloading and writing image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP：%1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>時間同步發生錯誤。3 秒後重試</translation>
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
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>結束</translation>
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
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager</source>
        <translation>Q5 Orlith Imager</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>開發板</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>選擇開發板</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>選擇作業系統</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存裝置</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 模式 (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>網路開機</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>選擇儲存裝置</translation>
    </message>
    <message>
        <source>CANCEL WRITE</source>
        <translation>取消寫入</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>取消驗證</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>自訂儲存庫：%1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>網路尚未就緒</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>鍵盤操作：&lt;tab&gt; 移至下一個按鈕 &lt;空白鍵&gt; 按下按鈕/選取項目 &lt;上/下方向鍵&gt; 在清單中上下移動</translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>鍵盤：</translation>
    </message>
    <message>
        <source>Website of %1</source>
        <translation>%1 的網站</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>發行日期：%1</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>透過 USB DFU（裝置韌體更新）燒錄裝置</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>透過網路將映像寫入開發板內建的 eMMC 記憶體</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>找不到儲存裝置</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>排除系統磁碟</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager 仍在工作中。&lt;br&gt;確定要結束嗎？</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Imager 有較新的版本。&lt;br&gt;要開啟網站下載嗎？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>返回主選單</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>已快取於本機</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>Online - %1 GB download</source>
        <translation>線上 - 需下載 %1 GB</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>請先插入含有映像的 USB 隨身碟。&lt;br&gt;映像必須位於隨身碟的根目錄。</translation>
    </message>
    <message>
        <source>Mounted as %1</source>
        <translation>掛載於 %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[防寫]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>開機模式開關</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>請依圖示將開機模式開關設為 DFU 開機。</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD 卡已防寫。&lt;br&gt;請將卡片左側的鎖定開關推到上方，然後再試一次。</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>映像將透過 DFU 傳送到裝置。&lt;br&gt;確定要繼續嗎？</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>「%1」上的所有資料都將被清除。&lt;br&gt;確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Starting DFU operation...</source>
        <translation>正在啟動 DFU 作業...</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>尚未選擇儲存裝置。&lt;br&gt;請選擇儲存裝置後再試一次。</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>正在準備寫入...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>正在下載... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>正在準備映像... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>正在寫入... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>正在傳送... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>正在驗證... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>正在準備寫入...（%1）</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>正在等待存取 USB 裝置的授權...</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>寫入成功</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已清除&lt;br&gt;&lt;br&gt;現在可以從讀卡機取出 SD 卡</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU 燒錄成功完成！&lt;br&gt;&lt;br&gt;關閉開發板電源後，請依圖示將開機模式開關設為 eMMC 開機。重新通電後系統會自動開機。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已寫入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;作業已完成。可以透過序列埠連線到開發板。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已寫入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;現在可以從讀卡機取出 SD 卡。在開發板斷電時插入 SD 卡，並依圖示將開機模式開關設為 SD 開機。重新通電後系統將從 SD 卡開機。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已寫入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;現在可以從讀卡機取出 SD 卡</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>將卡片格式化為 FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>自訂映像</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>從電腦選擇一個 .img 檔案</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
