<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BoardEnvironment</name>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Error synchronizing time. Trying again in 3 seconds</source>
        <translation>Erro ao sincronizar a hora. Nova tentativa dentro de 3 segundos</translation>
    </message>
    <message>
        <source>STP is enabled on your Ethernet switch. Getting IP will take long time.</source>
        <translation>O STP está ativo no seu comutador Ethernet. Obter o IP vai demorar muito.</translation>
    </message>
</context>
<context>
    <name>BoardPopup</name>
    <message>
        <source>Board</source>
        <translation>Placa</translation>
    </message>
</context>
<context>
    <name>DfuThread</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Initializing DFU...</source>
        <translation>A inicializar o DFU...</translation>
    </message>
    <message>
        <source>DFU mode requires an image URL</source>
        <translation>O modo DFU requer o URL de uma imagem</translation>
    </message>
    <message>
        <source>Sending image to device (this may take several minutes)...</source>
        <translation>A enviar a imagem para o dispositivo (pode demorar vários minutos)...</translation>
    </message>
    <message>
        <source>Reading image from cache/local file (no download needed)...</source>
        <translation>A ler a imagem da cache ou de um ficheiro local (não é preciso transferir)...</translation>
    </message>
    <message>
        <source>DFU transfer failed at the end of the image: %1</source>
        <translation>A transferência DFU falhou no fim da imagem: %1</translation>
    </message>
    <message>
        <source>Downloading image...</source>
        <translation>A transferir a imagem...</translation>
    </message>
    <message>
        <source>Image not found: %1</source>
        <translation>Imagem não encontrada: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader files...</source>
        <translation>A obter os ficheiros do carregador de arranque...</translation>
    </message>
    <message>
        <source>Sending bootloader files...</source>
        <translation>A enviar os ficheiros do carregador de arranque...</translation>
    </message>
    <message>
        <source>Waiting for device to enter DFU mode...</source>
        <translation>A aguardar que o dispositivo entre em modo DFU...</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>A enviar %1...</translation>
    </message>
    <message>
        <source>%1 sent</source>
        <translation>%1 enviado</translation>
    </message>
    <message>
        <source>Waiting for device to reconnect...</source>
        <translation>A aguardar que o dispositivo volte a ligar-se...</translation>
    </message>
    <message>
        <source>DFU transfer failed (%1), retrying...</source>
        <translation>A transferência DFU falhou (%1), a tentar novamente...</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>A transferência DFU falhou ao enviar %1: %2&lt;br&gt;&lt;br&gt;Desligue a placa, volte a colocar os interruptores de arranque em modo DFU, restabeleça a alimentação e tente novamente.</translation>
    </message>
    <message>
        <source>DFU transfer failed while sending %1: %2&lt;br&gt;&lt;br&gt;%3</source>
        <translation>A transferência DFU falhou ao enviar %1: %2&lt;br&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Device is writing to eMMC (do not power off)...</source>
        <translation>O dispositivo está a gravar na eMMC (não desligue)...</translation>
    </message>
    <message>
        <source>The image was written, but the board did not leave USB mass storage mode after it was ejected, so the boot binaries may not have been updated.&lt;br&gt;Power off the board, set the boot switches to DFU mode again and retry.</source>
        <translation>A imagem foi gravada, mas a placa não saiu do modo de armazenamento em massa USB após ser ejetada, pelo que os binários de arranque podem não ter sido atualizados.&lt;br&gt;Desligue a placa, volte a colocar os interruptores de arranque em modo DFU e tente novamente.</translation>
    </message>
    <message>
        <source>The device is still writing to eMMC %1 minutes after the transfer finished.&lt;br&gt;Do NOT power off the board yet: check the serial console and wait until write activity stops.</source>
        <translation>O dispositivo ainda está a gravar na eMMC %1 minutos depois de a transferência terminar.&lt;br&gt;NÃO desligue ainda a placa: verifique a consola série e aguarde que a gravação pare.</translation>
    </message>
    <message>
        <source>Image written to eMMC successfully! Power off the board and switch the boot mode to eMMC.</source>
        <translation>Imagem gravada na eMMC com sucesso! Desligue a placa e mude o modo de arranque para eMMC.</translation>
    </message>
    <message>
        <source>Sending image: %1 / %2 MB (%3%)</source>
        <translation>A enviar a imagem: %1 / %2 MB (%3%)</translation>
    </message>
    <message>
        <source>Failed to create temp file for %1</source>
        <translation>Não foi possível criar o ficheiro temporário para %1</translation>
    </message>
    <message>
        <source>Failed to download bootloader file: %1</source>
        <translation>Não foi possível transferir o ficheiro do carregador de arranque: %1</translation>
    </message>
    <message>
        <source>Fetching bootloader list...</source>
        <translation>A obter a lista de carregadores de arranque...</translation>
    </message>
    <message>
        <source>Failed to fetch bootloader list and no fallback hashes available. Check your network connection and try again.</source>
        <translation>Não foi possível obter a lista de carregadores de arranque e não há hashes alternativos. Verifique a ligação de rede e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for DFU image</source>
        <translation>Não foi possível criar o ficheiro temporário para a imagem DFU</translation>
    </message>
    <message>
        <source>Failed to open temporary file for DFU image</source>
        <translation>Não foi possível abrir o ficheiro temporário da imagem DFU</translation>
    </message>
    <message>
        <source>Failed to initialise USB: %1</source>
        <translation>Não foi possível inicializar o USB: %1</translation>
    </message>
    <message>
        <source>Failed to start the DFU transfer: %1</source>
        <translation>Não foi possível iniciar a transferência DFU: %1</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Nenhum dispositivo DFU encontrado (VID:0x%1 PID:0x%2 alt:%3) após %4 tentativas</translation>
    </message>
    <message>
        <source>Cannot customize this image: no partition table found at its start.</source>
        <translation>Não é possível personalizar esta imagem: não há tabela de partições no início.</translation>
    </message>
    <message>
        <source>Cannot customize this image: its first partition ends at %1 MB, beyond the %2 MB that can be held back for customization.</source>
        <translation>Não é possível personalizar esta imagem: a primeira partição termina em %1 MB, além dos %2 MB que podem ser retidos para a personalização.</translation>
    </message>
    <message>
        <source>Failed to create temporary file for customizing the image: %1</source>
        <translation>Não foi possível criar o ficheiro temporário para personalizar a imagem: %1</translation>
    </message>
    <message>
        <source>Failed to open temporary file for customizing the image: %1</source>
        <translation>Não foi possível abrir o ficheiro temporário para personalizar a imagem: %1</translation>
    </message>
    <message>
        <source>Error writing temporary file for customizing the image: %1</source>
        <translation>Erro ao gravar o ficheiro temporário para personalizar a imagem: %1</translation>
    </message>
    <message>
        <source>Failed to read back the customized image: %1</source>
        <translation>Não foi possível voltar a ler a imagem personalizada: %1</translation>
    </message>
    <message>
        <source>DFU transfer failed: %1</source>
        <translation>A transferência DFU falhou: %1</translation>
    </message>
    <message>
        <source>Download corrupt. Hash does not match.&lt;br&gt;The data already sent to the board is incomplete: write the image again before booting it.</source>
        <translation>Transferência corrompida. O hash não corresponde.&lt;br&gt;Os dados já enviados para a placa estão incompletos: grave a imagem novamente antes de arrancar.</translation>
    </message>
    <message>
        <source>Customizing image...</source>
        <translation>A personalizar a imagem...</translation>
    </message>
    <message>
        <source>Failed to reopen image for customization: %1</source>
        <translation>Não foi possível reabrir a imagem para a personalizar: %1</translation>
    </message>
    <message>
        <source>Switching the board to USB mass storage mode...</source>
        <translation>A mudar a placa para o modo de armazenamento em massa USB...</translation>
    </message>
    <message>
        <source>The board switched to USB mass storage mode, but no disk appeared within %1 seconds.&lt;br&gt;&lt;br&gt;Power off the board, set the boot switches to DFU mode again, restore power and retry.</source>
        <translation>A placa mudou para o modo de armazenamento em massa USB, mas nenhum disco apareceu em %1 segundos.&lt;br&gt;&lt;br&gt;Desligue a placa, volte a colocar os interruptores de arranque em modo DFU, restabeleça a alimentação e tente novamente.</translation>
    </message>
    <message>
        <source>Writing image to the board over USB mass storage...</source>
        <translation>A gravar a imagem na placa por armazenamento em massa USB...</translation>
    </message>
</context>
<context>
    <name>DfuWorkDirectory</name>
    <message>
        <source>could not be created</source>
        <translation>não foi possível criar</translation>
    </message>
    <message>
        <source>is not writable</source>
        <translation>não tem permissão de escrita</translation>
    </message>
    <message>
        <source>is RAM-backed</source>
        <translation>está na memória RAM</translation>
    </message>
    <message>
        <source>Could not find a usable temporary directory to extract the image.&lt;br&gt;Tried: %1&lt;br&gt;This is a permissions problem, not a disk space problem.</source>
        <translation>Não foi encontrada uma pasta temporária utilizável para extrair a imagem.&lt;br&gt;Tentado: %1&lt;br&gt;É um problema de permissões, não de espaço em disco.</translation>
    </message>
    <message>
        <source>Not enough disk space to customize the image.&lt;br&gt;About %1 MB of free space is needed, but only %2 MB is available.&lt;br&gt;Free up disk space, or write the image without customization.</source>
        <translation>Não há espaço em disco suficiente para personalizar a imagem.&lt;br&gt;São necessários cerca de %1 MB livres, mas só há %2 MB.&lt;br&gt;Liberte espaço ou grave a imagem sem personalização.</translation>
    </message>
</context>
<context>
    <name>DfuWrapper</name>
    <message>
        <source>Failed to initialize libusb: %1</source>
        <translation>Não foi possível inicializar a libusb: %1</translation>
    </message>
    <message>
        <source>DFU not initialized</source>
        <translation>DFU não inicializado</translation>
    </message>
    <message>
        <source>Device search cancelled by user</source>
        <translation>Procura do dispositivo cancelada pelo utilizador</translation>
    </message>
    <message>
        <source>No DFU device found (VID:0x%1 PID:0x%2 alt:%3) after %4 retries</source>
        <translation>Nenhum dispositivo DFU encontrado (VID:0x%1 PID:0x%2 alt:%3) após %4 tentativas</translation>
    </message>
    <message>
        <source>Failed to open DFU device: %1</source>
        <translation>Não foi possível abrir o dispositivo DFU: %1</translation>
    </message>
    <message>
        <source>Found DFU device: %1:%2 alt:%3</source>
        <translation>Dispositivo DFU encontrado: %1:%2 alt:%3</translation>
    </message>
    <message>
        <source>No DFU device</source>
        <translation>Nenhum dispositivo DFU</translation>
    </message>
    <message>
        <source>Cannot claim interface: %1</source>
        <translation>Não é possível reclamar a interface: %1</translation>
    </message>
    <message>
        <source>Cannot set alternate interface: %1</source>
        <translation>Não é possível definir a interface alternativa: %1</translation>
    </message>
    <message>
        <source>Error getting DFU status: %1</source>
        <translation>Erro ao obter o estado DFU: %1</translation>
    </message>
    <message>
        <source>Failed to load file: %1</source>
        <translation>Não foi possível carregar o ficheiro: %1</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>A transferir %1...</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A transferência falhou: %1</translation>
    </message>
    <message>
        <source>Image size is not known, cannot transfer</source>
        <translation>O tamanho da imagem é desconhecido, não é possível transferir</translation>
    </message>
    <message>
        <source>Streaming %1 MB to device (this may take several minutes)...</source>
        <translation>A enviar %1 MB para o dispositivo (pode demorar vários minutos)...</translation>
    </message>
    <message>
        <source>Transfer has not been started</source>
        <translation>A transferência não foi iniciada</translation>
    </message>
    <message>
        <source>Transfer overran the declared image size of %1 bytes</source>
        <translation>A transferência excedeu o tamanho declarado da imagem de %1 bytes</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Não foi possível abrir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Image file is empty, cannot transfer</source>
        <translation>O ficheiro de imagem está vazio, não é possível transferir</translation>
    </message>
    <message>
        <source>File read error during streaming</source>
        <translation>Erro de leitura do ficheiro durante o envio</translation>
    </message>
    <message>
        <source>Transfer cancelled by user</source>
        <translation>Transferência cancelada pelo utilizador</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erro de transferência: %1</translation>
    </message>
    <message>
        <source>DFU device error: state=%1 status=%2</source>
        <translation>Erro do dispositivo DFU: estado=%1 situação=%2</translation>
    </message>
    <message>
        <source>Device had a stale DFU session, restarting transfer from the beginning...</source>
        <translation>O dispositivo tinha uma sessão DFU antiga; a transferência recomeça desde o início...</translation>
    </message>
    <message>
        <source>Transferred %1 / %2 MB...</source>
        <translation>Transferidos %1 / %2 MB...</translation>
    </message>
    <message>
        <source>Status poll error: %1</source>
        <translation>Erro ao consultar o estado: %1</translation>
    </message>
    <message>
        <source>Device disconnected unexpectedly during manifest phase</source>
        <translation>O dispositivo desligou-se inesperadamente durante a fase de manifesto</translation>
    </message>
    <message>
        <source>DFU error in manifest phase: status=%1</source>
        <translation>Erro DFU na fase de manifesto: estado=%1</translation>
    </message>
    <message>
        <source>Device stayed in state %1 for more than %2 seconds</source>
        <translation>O dispositivo ficou no estado %1 mais de %2 segundos</translation>
    </message>
    <message>
        <source>Transfer incomplete: sent %1 of %2 bytes</source>
        <translation>Transferência incompleta: enviados %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Waiting for device to complete writing...</source>
        <translation>A aguardar que o dispositivo termine a gravação...</translation>
    </message>
    <message>
        <source>Triggering eMMC boot partition write...</source>
        <translation>A iniciar a gravação da partição de arranque da eMMC...</translation>
    </message>
    <message>
        <source>File is empty, nothing to send: %1</source>
        <translation>O ficheiro está vazio, nada a enviar: %1</translation>
    </message>
    <message>
        <source>More than one DFU device offers %1 (at USB %2 and %3); connect only the board to flash</source>
        <translation>Mais de um dispositivo DFU oferece %1 (em USB %2 e %3); ligue apenas a placa a programar</translation>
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
        <translation>Erro ao extrair o arquivo: %1</translation>
    </message>
    <message>
        <source>Error mounting FAT32 partition</source>
        <translation>Erro ao montar a partição FAT32</translation>
    </message>
    <message>
        <source>Operating system did not mount FAT32 partition</source>
        <translation>O sistema operativo não montou a partição FAT32</translation>
    </message>
    <message>
        <source>Error changing to directory &apos;%1&apos;</source>
        <translation>Erro ao mudar para a pasta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Not enough space in the temporary directory for the 7-Zip archive</source>
        <translation>Não há espaço suficiente na pasta temporária para o arquivo 7-Zip</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Download corrupt. Hash does not match</source>
        <translation>Transferência corrompida. O hash não corresponde</translation>
    </message>
    <message>
        <source>Error downloading: %1</source>
        <translation>Erro ao transferir: %1</translation>
    </message>
    <message>
        <source>starting download</source>
        <translation>a iniciar a transferência</translation>
    </message>
    <message>
        <source>unmounting drive</source>
        <translation>a desmontar a unidade</translation>
    </message>
    <message>
        <source>opening drive</source>
        <translation>a abrir a unidade</translation>
    </message>
    <message>
        <source>Cannot open storage device &apos;%1&apos;.</source>
        <translation>Não é possível abrir o dispositivo de armazenamento &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>discarding existing data on drive</source>
        <translation>a descartar os dados existentes na unidade</translation>
    </message>
    <message>
        <source>zeroing out first and last MB of drive</source>
        <translation>a preencher com zeros o primeiro e o último MB da unidade</translation>
    </message>
    <message>
        <source>Write error while zero&apos;ing out MBR</source>
        <translation>Erro de escrita ao preencher o MBR com zeros</translation>
    </message>
    <message>
        <source>Write error while trying to zero out last part of card.&lt;br&gt;Card could be advertising wrong capacity (possible counterfeit).</source>
        <translation>Erro de escrita ao tentar preencher com zeros a última parte do cartão.&lt;br&gt;O cartão pode estar a anunciar uma capacidade errada (possível contrafação).</translation>
    </message>
    <message>
        <source>Error writing file to disk</source>
        <translation>Erro ao gravar o ficheiro no disco</translation>
    </message>
    <message>
        <source>Error writing to storage (while flushing)</source>
        <translation>Erro ao gravar no armazenamento (ao esvaziar o buffer)</translation>
    </message>
    <message>
        <source>Error writing to storage (while fsync)</source>
        <translation>Erro ao gravar no armazenamento (durante o fsync)</translation>
    </message>
    <message>
        <source>Error writing first block (partition table)</source>
        <translation>Erro ao gravar o primeiro bloco (tabela de partições)</translation>
    </message>
    <message>
        <source>Customizing image</source>
        <translation>A personalizar a imagem</translation>
    </message>
    <message>
        <source>Error reading from storage.&lt;br&gt;SD card may be broken.</source>
        <translation>Erro ao ler do armazenamento.&lt;br&gt;O cartão SD pode estar danificado.</translation>
    </message>
    <message>
        <source>Verifying write failed. Contents of SD card is different from what was written to it.</source>
        <translation>A verificação da gravação falhou. O conteúdo do cartão SD é diferente do que foi gravado.</translation>
    </message>
    <message>
        <source>The storage device &apos;%1&apos; is still in use: a file system on it is mounted or another program has it open. Close what uses it and try again.</source>
        <translation>O dispositivo de armazenamento &apos;%1&apos; ainda está em uso: tem um sistema de ficheiros montado ou outro programa tem-no aberto. Feche o que o está a usar e tente novamente.</translation>
    </message>
    <message>
        <source>Not enough memory to customize the image</source>
        <translation>Não há memória suficiente para personalizar a imagem</translation>
    </message>
    <message>
        <source>Customizing the image failed</source>
        <translation>A personalização da imagem falhou</translation>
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
        <translation>Montado em %1</translation>
    </message>
    <message>
        <source>[WRITE PROTECTED]</source>
        <translation>[PROTEGIDO CONTRA ESCRITA]</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
</context>
<context>
    <name>DriveFormatThread</name>
    <message>
        <source>Error formatting (through udisks2)</source>
        <translation>Erro ao formatar (através do udisks2)</translation>
    </message>
    <message>
        <source>Partitioning did not create expected FAT partition %1</source>
        <translation>O particionamento não criou a partição FAT esperada %1</translation>
    </message>
    <message>
        <source>Error starting sfdisk</source>
        <translation>Erro ao iniciar o sfdisk</translation>
    </message>
    <message>
        <source>Error partitioning: %1</source>
        <translation>Erro ao particionar: %1</translation>
    </message>
    <message>
        <source>Error starting mkfs.fat</source>
        <translation>Erro ao iniciar o mkfs.fat</translation>
    </message>
    <message>
        <source>Error running mkfs.fat: %1</source>
        <translation>Erro ao executar o mkfs.fat: %1</translation>
    </message>
</context>
<context>
    <name>Drivelist</name>
    <message>
        <source>Internal SD card reader</source>
        <translation>Leitor de cartões SD interno</translation>
    </message>
</context>
<context>
    <name>GeneralOptionsPage</name>
    <message>
        <source>Set hostname:</source>
        <translation>Definir nome do host:</translation>
    </message>
    <message>
        <source>Set username and password</source>
        <translation>Definir nome de usuário e senha</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password is required!</source>
        <translation>A senha é obrigatória!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Configure wireless LAN</source>
        <translation>Configurar rede sem fio</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Wireless LAN password</source>
        <translation>Senha da rede sem fio</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Hidden SSID</source>
        <translation>SSID oculto</translation>
    </message>
    <message>
        <source>Wireless LAN country:</source>
        <translation>País da rede sem fio:</translation>
    </message>
    <message>
        <source>Set locale settings</source>
        <translation>Definir as configurações regionais</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Keyboard layout:</source>
        <translation>Layout do teclado:</translation>
    </message>
    <message>
        <source>Set Disk Encryption (Cryptsetup)</source>
        <translation>Definir criptografia de disco (Cryptsetup)</translation>
    </message>
    <message>
        <source>Disk Password:</source>
        <translation>Senha do disco:</translation>
    </message>
    <message>
        <source>Write sdcard&apos;s image to eMMC on first boot</source>
        <translation>Gravar a imagem do cartão SD na eMMC no primeiro arranque</translation>
    </message>
    <message>
        <source>The SSID must be 1 to 32 bytes long, without line breaks or other control characters.</source>
        <translation>O SSID deve ter de 1 a 32 bytes, sem quebras de linha nem outros caracteres de controlo.</translation>
    </message>
    <message>
        <source>The saved key belongs to the previous SSID: enter the password again.</source>
        <translation>A chave guardada pertence ao SSID anterior: introduza a palavra-passe novamente.</translation>
    </message>
</context>
<context>
    <name>ImPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ImageFileDialog</name>
    <message>
        <source>Select image</source>
        <translation>Escolher imagem</translation>
    </message>
</context>
<context>
    <name>JobButtons</name>
    <message>
        <source>CANCEL WRITE</source>
        <translation>CANCELAR ESCRITA</translation>
    </message>
    <message>
        <source>CANCEL VERIFY</source>
        <translation>CANCELAR VERIFICAÇÃO</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>JobPreparation</name>
    <message>
        <source>Authentication failed or was cancelled.&lt;br&gt;DFU operation requires elevated privileges to access the USB device.</source>
        <translation>A autenticação falhou ou foi cancelada.&lt;br&gt;A operação DFU precisa de privilégios elevados para aceder ao dispositivo USB.</translation>
    </message>
    <message>
        <source>Storage capacity is not large enough.&lt;br&gt;Needs to be at least %1.</source>
        <translation>A capacidade de armazenamento não é suficiente.&lt;br&gt;São necessários pelo menos %1.</translation>
    </message>
    <message>
        <source>Input file is not a valid disk image.&lt;br&gt;File size %1 bytes is not a multiple of 512 bytes.</source>
        <translation>O ficheiro não é uma imagem de disco válida.&lt;br&gt;O tamanho de %1 bytes não é múltiplo de 512 bytes.</translation>
    </message>
    <message>
        <source>Image found in cache, skipping download</source>
        <translation>Imagem encontrada na cache, transferência ignorada</translation>
    </message>
</context>
<context>
    <name>JobFollower</name>
    <message>
        <source>Downloading and writing image</source>
        <translation>A transferir e a gravar a imagem</translation>
    </message>
</context>
<context>
    <name>JobOptionsPage</name>
    <message>
        <source>Play sound when finished</source>
        <translation>Tocar um som ao terminar</translation>
    </message>
    <message>
        <source>Eject media when finished</source>
        <translation>Ejetar a mídia ao terminar</translation>
    </message>
    <message>
        <source>Serial Port </source>
        <translation>Porta serial </translation>
    </message>
    <message>
        <source>Reload the serial ports</source>
        <translation>Recarregar as portas seriais</translation>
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
        <translation>Idioma: </translation>
    </message>
    <message>
        <source>Keyboard: </source>
        <translation>Teclado: </translation>
    </message>
</context>
<context>
    <name>LocalFileExtractThread</name>
    <message>
        <source>opening image file</source>
        <translation>a abrir o ficheiro de imagem</translation>
    </message>
    <message>
        <source>Error opening image file &apos;%1&apos;: %2</source>
        <translation>Erro ao abrir o ficheiro de imagem &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MsgPopup</name>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
</context>
<context>
    <name>NetworkBootImageSink</name>
    <message>
        <source>Error writing file to disk</source>
        <translation>Erro ao gravar o ficheiro no disco</translation>
    </message>
</context>
<context>
    <name>OptionsPopup</name>
    <message>
        <source>OS Customization</source>
        <translation>Personalização do SO</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
</context>
<context>
    <name>OsDelegate</name>
    <message>
        <source>Website of %1</source>
        <translation>Site de %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publicado: %1</translation>
    </message>
    <message>
        <source>Cached on your computer</source>
        <translation>Em cache no seu computador</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Ficheiro local</translation>
    </message>
    <message>
        <source>Online - %1 download</source>
        <translation>Online - transferência de %1</translation>
    </message>
</context>
<context>
    <name>OsPopup</name>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Go back to main menu</source>
        <translation>Voltar ao menu principal</translation>
    </message>
</context>
<context>
    <name>PolkitAction</name>
    <message>
        <source>Serve a board&apos;s boot files over the network</source>
        <translation>Servir pela rede os ficheiros de arranque de uma placa</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to configure the Ethernet port towards the board and to serve its boot files and image over DHCP and TFTP while the board is flashed</source>
        <translation>O Q5 Orlith Imager precisa de direitos de administrador para configurar a porta Ethernet ligada à placa e servir os ficheiros de arranque e a imagem por DHCP e TFTP enquanto a placa é gravada</translation>
    </message>
    <message>
        <source>Give users access to boards in USB flashing mode</source>
        <translation>Dar aos utilizadores acesso às placas no modo de gravação por USB</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager needs administrator rights to install a udev rule (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) that lets you flash AM62x boards connected over USB</source>
        <translation>O Q5 Orlith Imager precisa de direitos de administrador para instalar uma regra udev (/etc/udev/rules.d/60-q5-orl-imager-dfu.rules) que permite gravar placas AM62x ligadas por USB</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>Starting DFU operation...</source>
        <translation>A iniciar a operação DFU...</translation>
    </message>
    <message>
        <source>Preparing to write...</source>
        <translation>A preparar a escrita...</translation>
    </message>
    <message>
        <source>Waiting for authentication to access USB device...</source>
        <translation>À espera de autorização para aceder ao dispositivo USB...</translation>
    </message>
    <message>
        <source>Downloading... %1%</source>
        <translation>A transferir... %1%</translation>
    </message>
    <message>
        <source>Preparing image... %1%</source>
        <translation>A preparar a imagem... %1%</translation>
    </message>
    <message>
        <source>Writing... %1%</source>
        <translation>A escrever... %1%</translation>
    </message>
    <message>
        <source>Sending... %1%</source>
        <translation>A enviar... %1%</translation>
    </message>
    <message>
        <source>Verifying... %1%</source>
        <translation>A verificar... %1%</translation>
    </message>
    <message>
        <source>Preparing to write... (%1)</source>
        <translation>A preparar a escrita... (%1)</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>A concluir...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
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
        <translation>Ativar SSH</translation>
    </message>
    <message>
        <source>Use password authentication</source>
        <translation>Usar autenticação por senha</translation>
    </message>
    <message>
        <source>Allow public-key authentication only</source>
        <translation>Permitir apenas autenticação por chave pública</translation>
    </message>
    <message>
        <source>Set authorized_keys for &apos;%1&apos;:</source>
        <translation>authorized_keys para &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>SSH public key %1</source>
        <translation>Chave pública SSH %1</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Excluir chave</translation>
    </message>
    <message>
        <source>Delete Key %1</source>
        <translation>Excluir a chave %1</translation>
    </message>
    <message>
        <source>Add SSH Key</source>
        <translation>Adicionar chave SSH</translation>
    </message>
    <message>
        <source>RUN SSH-KEYGEN</source>
        <translation>EXECUTAR SSH-KEYGEN</translation>
    </message>
    <message>
        <source>Enable VNC</source>
        <translation>Ativar VNC</translation>
    </message>
    <message>
        <source>VNC Password is required!</source>
        <translation>A senha VNC é obrigatória!</translation>
    </message>
    <message>
        <source>VNC Password:</source>
        <translation>Senha VNC:</translation>
    </message>
    <message>
        <source>Gadgets</source>
        <translation>Gadgets</translation>
    </message>
    <message>
        <source>Enable Storage Gadget</source>
        <translation>Ativar o gadget de armazenamento</translation>
    </message>
    <message>
        <source>Enable Ethernet Gadget</source>
        <translation>Ativar o gadget Ethernet</translation>
    </message>
    <message>
        <source>Enable Serial Gadgets</source>
        <translation>Ativar os gadgets seriais</translation>
    </message>
</context>
<context>
    <name>StoragePopup</name>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Modo DFU (eMMC)</translation>
    </message>
    <message>
        <source>Program the device via USB DFU (Device Firmware Update)</source>
        <translation>Programar o dispositivo por USB DFU (Device Firmware Update)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Arranque pela rede</translation>
    </message>
    <message>
        <source>Writes the image to the card&apos;s internal eMMC memory over the network</source>
        <translation>Escreve a imagem na memória eMMC interna da placa através da rede</translation>
    </message>
    <message>
        <source>No storage devices found</source>
        <translation>Nenhum dispositivo de armazenamento encontrado</translation>
    </message>
    <message>
        <source>Exclude System Drives</source>
        <translation>Excluir unidades do sistema</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message>
        <source>Cannot find serial port!</source>
        <translation>Porta série não encontrada!</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Não é possível abrir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Unable to open port: %1</source>
        <translation>Não é possível abrir a porta: %1</translation>
    </message>
    <message>
        <source>Status timeout</source>
        <translation>Tempo de espera do estado esgotado</translation>
    </message>
    <message>
        <source>Block %1 was refused %2 times</source>
        <translation>O bloco %1 foi recusado %2 vezes</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tempo de espera esgotado</translation>
    </message>
    <message>
        <source>Incorrect start of XMODEM transmission (0x%1)</source>
        <translation>Início incorreto da transmissão XMODEM (0x%1)</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Não é possível ler o ficheiro: %1</translation>
    </message>
</context>
<context>
    <name>WriteInPlaceThread</name>
    <message>
        <source>Process cancelled by user. Please power cycle the board before retrying!</source>
        <translation>Processo cancelado pelo utilizador. Desligue e volte a ligar a placa antes de tentar novamente!</translation>
    </message>
    <message>
        <source>Uniflash not supported for this board. This error indicates corrupted json configuration!</source>
        <translation>O Uniflash não é suportado nesta placa. Este erro indica uma configuração JSON corrompida!</translation>
    </message>
    <message>
        <source>Failed downloading boot files!</source>
        <translation>Falha ao transferir os ficheiros de arranque!</translation>
    </message>
    <message>
        <source>Downloading boot files</source>
        <translation>A transferir os ficheiros de arranque</translation>
    </message>
    <message>
        <source>Timeout while downloading boot files!</source>
        <translation>Tempo esgotado ao transferir os ficheiros de arranque!</translation>
    </message>
    <message>
        <source>Error comm start with netfeeder server</source>
        <translation>Erro ao iniciar a comunicação com o servidor netfeeder</translation>
    </message>
    <message>
        <source>Netfeeder binary not found. Probably package corrupted!</source>
        <translation>Executável do netfeeder não encontrado. O pacote está provavelmente corrompido!</translation>
    </message>
    <message>
        <source>Downloading image</source>
        <translation>A transferir a imagem</translation>
    </message>
    <message>
        <source>Download extract failed!</source>
        <translation>A transferência e extração falharam!</translation>
    </message>
    <message>
        <source>The board is awaiting to boot</source>
        <translation>A placa está à espera de arrancar</translation>
    </message>
    <message>
        <source>Error connecting Netfeeder server</source>
        <translation>Erro ao ligar ao servidor netfeeder</translation>
    </message>
    <message>
        <source>Error starting communication with board</source>
        <translation>Erro ao iniciar a comunicação com a placa</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tempo de espera esgotado</translation>
    </message>
    <message>
        <source>Error sending file with XMODEM: </source>
        <translation>Erro ao enviar o ficheiro por XMODEM: </translation>
    </message>
    <message>
        <source>TFTP server failed to send image file!</source>
        <translation>O servidor TFTP não conseguiu enviar o ficheiro de imagem!</translation>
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
        <translation>Placa</translation>
    </message>
    <message>
        <source>CHOOSE DEVICE</source>
        <translation>ESCOLHER PLACA</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>CHOOSE OS</source>
        <translation>ESCOLHER SO</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>DFU Mode (eMMC)</source>
        <translation>Modo DFU (eMMC)</translation>
    </message>
    <message>
        <source>Network Boot</source>
        <translation>Arranque pela rede</translation>
    </message>
    <message>
        <source>CHOOSE STORAGE</source>
        <translation>ESCOLHER ARMAZENAMENTO</translation>
    </message>
    <message>
        <source>Using custom repository: %1</source>
        <translation>Repositório personalizado: %1</translation>
    </message>
    <message>
        <source>Network not ready yet</source>
        <translation>Rede ainda não está pronta</translation>
    </message>
    <message>
        <source>Keyboard navigation: &lt;tab&gt; navigate to next button &lt;space&gt; press button/select item &lt;arrow up/down&gt; go up/down in lists</source>
        <translation>Navegação por teclado: &lt;tab&gt; ir para o botão seguinte &lt;espaço&gt; premir botão/escolher item &lt;seta cima/baixo&gt; subir/descer nas listas</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem a certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Q5 Orlith Imager is still busy.&lt;br&gt;Are you sure you want to quit?</source>
        <translation>O Q5 Orlith Imager ainda está ocupado.&lt;br&gt;Tem a certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>There is a newer version of Imager available.&lt;br&gt;Would you like to visit the website to download it?</source>
        <translation>Há uma versão mais recente do Imager.&lt;br&gt;Quer visitar o site para a transferir?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Connect an USB stick containing images first.&lt;br&gt;The images must be located in the root folder of the USB stick.</source>
        <translation>Ligue primeiro uma pen USB com imagens.&lt;br&gt;As imagens têm de estar na pasta raiz da pen USB.</translation>
    </message>
    <message>
        <source>Boot Mode Switch</source>
        <translation>Interruptores do modo de arranque</translation>
    </message>
    <message>
        <source>Configure the boot mode switches for DFU Boot as shown in the image.</source>
        <translation>Coloque os interruptores do modo de arranque em arranque DFU como mostra a imagem.</translation>
    </message>
    <message>
        <source>SD card is write protected.&lt;br&gt;Push the lock switch on the left side of the card upwards, and try again.</source>
        <translation>O cartão SD está protegido contra escrita.&lt;br&gt;Empurre para cima o interruptor de bloqueio do lado esquerdo do cartão e tente de novo.</translation>
    </message>
    <message>
        <source>Image will be sent to device via DFU.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>A imagem será enviada para o dispositivo por DFU.&lt;br&gt;Tem a certeza de que quer continuar?</translation>
    </message>
    <message>
        <source>All existing data on &apos;%1&apos; will be erased.&lt;br&gt;Are you sure you want to continue?</source>
        <translation>Todos os dados em &apos;%1&apos; serão apagados.&lt;br&gt;Tem a certeza de que quer continuar?</translation>
    </message>
    <message>
        <source>No storage device selected.&lt;br&gt;Please choose a storage device and try again.</source>
        <translation>Nenhum dispositivo de armazenamento escolhido.&lt;br&gt;Escolha um dispositivo de armazenamento e tente de novo.</translation>
    </message>
    <message>
        <source>Write Successful</source>
        <translation>Escrita concluída</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been erased&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; foi apagado&lt;br&gt;&lt;br&gt;Já pode retirar o cartão SD do leitor</translation>
    </message>
    <message>
        <source>DFU programming completed successfully!&lt;br&gt;&lt;br&gt;After powering off the card, set the boot mode switches to eMMC Boot as shown in the image. Upon restoring power, the system will boot automatically.</source>
        <translation>Programação DFU concluída!&lt;br&gt;&lt;br&gt;Depois de desligar a placa, coloque os interruptores do modo de arranque em arranque eMMC como mostra a imagem. Ao voltar a ligar a alimentação, o sistema arranca sozinho.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;The process is complete. You can connect to the board via the serial port.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; foi escrito em &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;O processo terminou. Pode ligar-se à placa pela porta série.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader. With the board powered off, insert the SD card and set the boot mode switches to SD Boot as shown in the image. Upon restoring power, the system will boot from the SD card.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; foi escrito em &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Já pode retirar o cartão SD do leitor. Com a placa desligada, insira o cartão SD e coloque os interruptores do modo de arranque em arranque SD como mostra a imagem. Ao voltar a ligar a alimentação, o sistema arranca a partir do cartão SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been written to &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;You can now remove the SD card from the reader</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; foi escrito em &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;Já pode retirar o cartão SD do leitor</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Format card as FAT32</source>
        <translation>Formatar o cartão como FAT32</translation>
    </message>
    <message>
        <source>Use custom</source>
        <translation>Imagem própria</translation>
    </message>
    <message>
        <source>Select a custom .img from your computer</source>
        <translation>Escolher um ficheiro .img do seu computador</translation>
    </message>
    <message>
        <source>q5-orl-imager: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use --cli to write an image from the command line</source>
        <translation>q5-orl-imager: não há ecrã onde abrir a janela (nem DISPLAY nem WAYLAND_DISPLAY estão definidos); use --cli para gravar uma imagem a partir da linha de comandos</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
</context>
</TS>
