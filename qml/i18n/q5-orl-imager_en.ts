<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Error synchronizing time. Trying again in 3 seconds</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>STP is enabled on your Ethernet switch. Getting IP will take long time.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>Initializing DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>DFU mode requires an image URL</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>Sending image to device (this may take several minutes)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>Reading image from cache/local file (no download needed)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>DFU transfer failed at the end of the image: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>Downloading image...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Image not found: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>Fetching bootloader files...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>Sending bootloader files...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>Waiting for device to enter DFU mode...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Sending %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 sent</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>Waiting for device to reconnect...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>DFU transfer failed (%1), retrying...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>Device is writing to eMMC (do not power off)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>Sending image: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Failed to create temp file for %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Failed to download bootloader file: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>Fetching bootloader list...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Failed to create temporary file for DFU image</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Failed to open temporary file for DFU image</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Failed to initialise USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Failed to start the DFU transfer: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Cannot customize this image: no partition table found at its start.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Failed to create temporary file for customizing the image: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Failed to open temporary file for customizing the image: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Error writing temporary file for customizing the image: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Failed to read back the customized image: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>DFU transfer failed: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>Customizing image...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Failed to reopen image for customization: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>Switching the board to USB mass storage mode...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>Writing image to the board over USB mass storage...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>is not writable</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>is RAM-backed</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Failed to initialize libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU not initialized</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Device search cancelled by user</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Failed to open DFU device: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Found DFU device: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>No DFU device</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Cannot claim interface: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Cannot set alternate interface: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Error getting DFU status: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Failed to load file: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Downloading %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>Image size is not known, cannot transfer</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>Streaming %1 MB to device (this may take several minutes)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>Transfer has not been started</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>Transfer overran the declared image size of %1 bytes</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Failed to open file: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>Image file is empty, cannot transfer</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>File read error during streaming</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Transfer cancelled by user</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Download error: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>DFU device error: state=%1 status=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>Device had a stale DFU session, restarting transfer from the beginning...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Transferred %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Status poll error: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>Device disconnected unexpectedly during manifest phase</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>DFU error in manifest phase: status=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>Device stayed in state %1 for more than %2 seconds</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Transfer incomplete: sent %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>Waiting for device to complete writing...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>Triggering eMMC boot partition write...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>File is empty, nothing to send: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</translation>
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
        <translation>Error extracting archive: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Error mounting FAT32 partition</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>Operating system did not mount FAT32 partition</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Error changing to directory &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Not enough space in the temporary directory for the 7-Zip archive</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Download corrupt. Hash does not match</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Error downloading: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>starting download</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>unmounting drive</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>opening drive</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Cannot open storage device &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>discarding existing data on drive</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>zeroing out first and last MB of drive</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Write error while zero&apos;ing out MBR</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Error writing file to disk</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Error writing to storage (while flushing)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Error writing to storage (while fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Error writing first block (partition table)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>Customizing image</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Error reading from storage.&lt;br&gt;SD card may be broken.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>Verifying write failed. Contents of SD card is different from what was written to it.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Not enough memory to customize the image</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>Customizing the image failed</translation>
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
        <translation>Mounted as %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[WRITE PROTECTED]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Error formatting (through udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>Partitioning did not create expected FAT partition %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Error starting sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Error partitioning: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Error starting mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Error running mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Internal SD card reader</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Set hostname:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Set username and password</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>Password is required!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Configure wireless LAN</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Wireless LAN password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>Hidden SSID</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>Wireless LAN country:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Set locale settings</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Keyboard layout:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Set Disk Encryption (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Disk Password:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Write sdcard&apos;s image to eMMC on first boot</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>The saved key belongs to the previous SSID: enter the password again.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>CANCEL WRITE</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>CANCEL VERIFY</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Image found in cache, skipping download</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>Downloading and writing image</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Play sound when finished</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Eject media when finished</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Serial Port </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Reload the serial ports</translation>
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
        <translation>Language: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Keyboard: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>opening image file</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Error opening image file &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUE</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUIT</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Error writing file to disk</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>OS Customization</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Website of %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Released: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>Cached on your computer</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Local file</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Online - %1 download</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Operating System</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Go back to main menu</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Serve a board&apos;s boot files over the network</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Give users access to boards in USB flashing mode</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>Starting DFU operation...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>Preparing to write...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>Waiting for authentication to access USB device...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>Downloading... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>Preparing image... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>Writing... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>Sending... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>Verifying... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>Preparing to write... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Finalizing...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelling...</translation>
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
        <translation>Enable SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Use password authentication</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Allow public-key authentication only</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>Set authorized_keys for &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>SSH public key %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Delete Key</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Delete Key %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Add SSH Key</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>RUN SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Enable VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>VNC Password is required!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>VNC Password:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Enable Storage Gadget</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Enable Ethernet Gadget</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Enable Serial Gadgets</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU Mode (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Program the device via USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Network Boot</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Writes the image to the card&apos;s internal eMMC memory over the network</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>No storage devices found</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Exclude System Drives</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transfer cancelled</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Cannot find serial port!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Unable to open file: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Unable to open port: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Status timeout</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>Block %1 was refused %2 times</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Incorrect start of XMODEM transmission (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Unable to read file: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Process cancelled by user. Please power cycle the board before retrying!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>Uniflash not supported for this board. This error indicates corrupted json configuration!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Failed downloading boot files!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>Downloading boot files</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Timeout while downloading boot files!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Error comm start with netfeeder server</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Netfeeder binary not found. Probably package corrupted!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>Downloading image</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>Download extract failed!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>The board is awaiting to boot</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Error connecting Netfeeder server</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Error starting communication with board</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Error sending file with XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>TFTP server failed to send image file!</translation>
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
        <translation>Board</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>CHOOSE DEVICE</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Operating System</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>CHOOSE OS</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>DFU Mode (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Network Boot</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>CHOOSE STORAGE</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Using custom repository: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Network not ready yet</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Boot Mode Switch</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Configure the boot mode switches for DFU Boot as shown in the image.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Write Successful</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Format card as FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Use custom</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Select a custom .img from your computer</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recommended)</translation>
    </message>
</context>
</TS>
