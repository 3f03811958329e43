<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP：%1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>时间同步出错。3 秒后重试</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>您的以太网交换机启用了 STP。获取 IP 地址需要较长时间。</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>开发板</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>正在初始化 DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU 模式需要镜像 URL</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>正在向设备发送镜像（可能需要几分钟）...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>正在从缓存/本地文件读取镜像（无需下载）...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>DFU 传输在镜像末尾失败：%1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>正在下载镜像...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>找不到镜像：%1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>正在获取引导加载程序文件...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>正在发送引导加载程序文件...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>正在等待设备进入 DFU 模式...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>正在发送 %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>已发送 %1</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>正在等待设备重新连接...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU 传输失败（%1），正在重试...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>发送 %1 时 DFU 传输失败：%2&lt;br&gt;&lt;br&gt;请关闭开发板电源，将启动开关重新设为 DFU 模式，恢复供电后重试。</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>发送 %1 时 DFU 传输失败：%2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>设备正在写入 eMMC（请勿断电）...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>镜像已写入，但弹出后开发板没有退出 USB 大容量存储模式，启动文件可能未更新。&lt;br&gt;请关闭开发板电源，将启动开关重新设为 DFU 模式后重试。</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>传输结束 %1 分钟后设备仍在写入 eMMC。&lt;br&gt;请暂时不要关闭开发板电源：查看串口控制台，等待写入结束。</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>镜像已成功写入 eMMC！请关闭开发板电源，并将启动模式切换为 eMMC。</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>正在发送镜像：%1 / %2 MB（%3%）</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>无法为 %1 创建临时文件</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>无法下载引导加载程序文件：%1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>正在获取引导加载程序列表...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>无法获取引导加载程序列表，且没有可用的备用哈希值。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>无法为 DFU 镜像创建临时文件</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>无法打开 DFU 镜像的临时文件</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>无法初始化 USB：%1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>无法开始 DFU 传输：%1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>重试 %4 次后仍未找到 DFU 设备（VID:0x%1 PID:0x%2 alt:%3）</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>无法自定义此镜像：其开头没有分区表。</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>无法自定义此镜像：其第一个分区结束于 %1 MB，超出了可为自定义保留的 %2 MB。</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>无法创建用于自定义镜像的临时文件：%1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>无法打开用于自定义镜像的临时文件：%1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>写入用于自定义镜像的临时文件时出错：%1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>无法读回已自定义的镜像：%1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU 传输失败：%1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>下载已损坏。哈希值不匹配。&lt;br&gt;已发送到开发板的数据不完整：启动前请重新写入镜像。</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>正在自定义镜像...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>无法重新打开镜像进行自定义：%1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>正在将开发板切换到 USB 大容量存储模式...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>开发板已切换到 USB 大容量存储模式，但 %1 秒内没有出现磁盘。&lt;br&gt;&lt;br&gt;请关闭开发板电源，将启动开关重新设为 DFU 模式，恢复供电后重试。</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>正在通过 USB 大容量存储将镜像写入开发板...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>不可写</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>位于内存中</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>找不到可用于解压镜像的临时目录。&lt;br&gt;已尝试：%1&lt;br&gt;这是权限问题，而不是磁盘空间问题。</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>磁盘空间不足，无法自定义镜像。&lt;br&gt;需要约 %1 MB 可用空间，但只有 %2 MB。&lt;br&gt;请释放磁盘空间，或不进行自定义直接写入镜像。</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>无法初始化 libusb：%1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU 未初始化</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>用户已取消设备搜索</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>重试 %4 次后仍未找到 DFU 设备（VID:0x%1 PID:0x%2 alt:%3）</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>无法打开 DFU 设备：%1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>找到 DFU 设备：%1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>没有 DFU 设备</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>无法占用接口：%1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>无法设置备用接口：%1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>获取 DFU 状态时出错：%1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>无法加载文件：%1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>正在下载 %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>镜像大小未知，无法传输</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>正在向设备传输 %1 MB（可能需要几分钟）...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>传输尚未开始</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>传输超出了声明的镜像大小 %1 字节</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>镜像文件为空，无法传输</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>传输过程中读取文件出错</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>用户已取消传输</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>下载错误：%1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU 设备错误：状态=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>设备存在过期的 DFU 会话，正在从头重新开始传输...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>已传输 %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>状态查询错误：%1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>设备在清单阶段意外断开连接</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>清单阶段 DFU 错误：status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>设备停留在状态 %1 超过 %2 秒</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>传输不完整：已发送 %1 / %2 字节</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>正在等待设备完成写入...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>正在触发 eMMC 启动分区写入...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>文件为空，没有可发送的内容：%1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>有多个 DFU 设备提供 %1（位于 USB %2 和 %3）；请只连接要烧写的开发板</translation>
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
        <translation>解压归档出错：%1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>挂载 FAT32 分区出错</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>操作系统未挂载 FAT32 分区</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>切换到目录“%1”时出错</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>临时目录空间不足，无法存放 7-Zip 压缩包</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>下载已损坏。哈希值不匹配</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>下载出错：%1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>正在开始下载</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>正在卸载驱动器</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>正在打开驱动器</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>无法打开存储设备“%1”。</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>正在丢弃驱动器上的现有数据</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>正在将驱动器首尾 1 MB 清零</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>清零 MBR 时写入出错</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>尝试清零卡的末尾部分时写入出错。&lt;br&gt;该卡可能标称了错误的容量（可能是假冒产品）。</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>将文件写入磁盘时出错</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>写入存储设备出错（刷新缓冲区时）</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>写入存储设备出错（fsync 时）</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>写入第一个块（分区表）时出错</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>正在自定义镜像</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>从存储设备读取出错。&lt;br&gt;SD 卡可能已损坏。</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>写入校验失败。SD 卡上的内容与写入的内容不同。</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>存储设备“%1”仍在使用中：其上的文件系统已挂载，或有其他程序打开了它。请关闭占用它的程序后重试。</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>内存不足，无法自定义镜像</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>自定义镜像失败</translation>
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
        <translation>挂载于 %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[写保护]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>格式化出错（通过 udisks2）</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>分区未创建预期的 FAT 分区 %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>启动 sfdisk 出错</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>分区出错：%1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>启动 mkfs.fat 出错</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>运行 mkfs.fat 出错：%1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>内置 SD 读卡器</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>设置主机名:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>设置用户名和密码</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>必须输入密码!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>配置无线局域网</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>无线局域网密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>隐藏的 SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>无线局域网国家:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>设置区域设置</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>时区:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>键盘布局:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>设置磁盘加密 (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>磁盘密码:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>首次启动时将 SD 卡镜像写入 eMMC</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>SSID 必须为 1 到 32 个字节，且不能包含换行符或其他控制字符。</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>保存的密钥属于之前的 SSID：请重新输入密码。</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>选择镜像</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>取消写入</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>取消校验</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>身份验证失败或已取消。&lt;br&gt;DFU 操作需要提升的权限才能访问 USB 设备。</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>存储容量不足。&lt;br&gt;至少需要 %1。</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>输入文件不是有效的磁盘镜像。&lt;br&gt;文件大小 %1 字节不是 512 字节的整数倍。</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>在缓存中找到镜像，跳过下载</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>正在下载并写入镜像</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>完成时播放声音</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>完成时弹出介质</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>串口 </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>重新读取串口</translation>
    </message>
    <message>
        <source>Ethernet </source>
        <translation>以太网 </translation>
    </message>
</context>
<context>
    <name>LanguageBar</name>
    <message>
        <source>Language: </source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>键盘：</translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>正在打开镜像文件</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>打开镜像文件出错 &apos;%1&apos;: %2</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>将文件写入磁盘时出错</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>操作系统自定义</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>%1 的网站</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>发布日期：%1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>已缓存在本机</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>在线 - 需下载 %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>返回主菜单</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>通过网络提供开发板的启动文件</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager 需要管理员权限，以便配置连接开发板的以太网端口，并在烧写开发板期间通过 DHCP 和 TFTP 提供其启动文件和镜像</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>允许用户访问处于 USB 烧写模式的开发板</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager 需要管理员权限来安装 udev 规则 (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules)，以便您烧写通过 USB 连接的 AM62x 开发板</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>正在启动 DFU 操作...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>正在准备写入...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>正在等待访问 USB 设备的授权...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>正在下载... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>正在准备镜像... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>正在写入... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>正在发送... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>正在校验... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>正在准备写入...（%1）</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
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
        <translation>启用 SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>使用密码认证</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>仅允许公钥认证</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>设置“%1”的 authorized_keys:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>SSH 公钥 %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>删除密钥</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>删除密钥 %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>添加 SSH 密钥</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>运行 SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>启用 VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>必须输入 VNC 密码!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC 密码:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>小工具</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>启用存储小工具</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>启用以太网小工具</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>启用串口小工具</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>存储设备</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 模式 (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>通过 USB DFU（设备固件升级）为设备编程</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>网络启动</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>通过网络将镜像写入开发板内置的 eMMC 存储器</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>未找到存储设备</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>排除系统盘</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>传输已取消</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>找不到串口！</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>无法打开端口：%1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>状态超时</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>数据块 %1 被拒绝了 %2 次</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>XMODEM 传输开头不正确（0x%1）</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>用户已取消操作。重试前请给开发板断电后重新上电！</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>此开发板不支持 Uniflash。此错误表示 JSON 配置已损坏！</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>下载启动文件失败！</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>正在下载启动文件</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>下载启动文件超时！</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>与 netfeeder 服务器开始通信时出错</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>找不到 netfeeder 程序。软件包可能已损坏！</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>正在下载镜像</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>下载解压失败！</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>开发板正在等待启动</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>连接 netfeeder 服务器出错</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>与开发板开始通信时出错</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>通过 XMODEM 发送文件出错：</translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP 服务器发送镜像文件失败！</translation>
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
        <translation>开发板</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>选择开发板</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>选择操作系统</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储设备</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU 模式 (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>网络启动</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>选择存储设备</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>自定义仓库：%1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>网络尚未就绪</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>键盘操作：&lt;tab&gt; 转到下一个按钮 &lt;空格&gt; 按下按钮/选择项目 &lt;上/下箭头&gt; 在列表中上下移动</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager 仍在工作。&lt;br&gt;确定要退出吗？</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Imager 有新版本。&lt;br&gt;是否打开网站下载？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>请先插入含有镜像的 U 盘。&lt;br&gt;镜像必须位于 U 盘的根目录。</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>启动模式开关</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>请按图示将启动模式开关设为 DFU 启动。</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD 卡处于写保护状态。&lt;br&gt;请将卡片左侧的锁定开关推到上方，然后重试。</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>镜像将通过 DFU 发送到设备。&lt;br&gt;确定要继续吗？</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>“%1”上的所有数据都将被清除。&lt;br&gt;确定要继续吗？</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>未选择存储设备。&lt;br&gt;请选择一个存储设备后重试。</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>写入成功</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已清除&lt;br&gt;&lt;br&gt;现在可以从读卡器中取出 SD 卡</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU 编程成功完成！&lt;br&gt;&lt;br&gt;关闭开发板电源后，请按图示将启动模式开关设为 eMMC 启动。重新通电后系统会自动启动。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已写入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;操作已完成。可以通过串口连接开发板。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已写入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;现在可以从读卡器中取出 SD 卡。在开发板断电时插入 SD 卡，并按图示将启动模式开关设为 SD 启动。重新通电后系统将从 SD 卡启动。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 已写入 &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;现在可以从读卡器中取出 SD 卡</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>将卡格式化为 FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>自定义镜像</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>从电脑中选择一个 .img 文件</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager：没有可用于打开窗口的显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；请使用 --cli 从命令行写入镜像</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
    </message>
</context>
</TS>
