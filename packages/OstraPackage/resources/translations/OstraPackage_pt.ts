<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translation>Thunderbolt</translation>
    </message>
</context>
<context>
    <name>SectionAppMode</name>
    <message>
        <source>Add applications</source>
        <translation>Adicionar aplicativos</translation>
    </message>
    <message>
        <source>Application Color Mode</source>
        <translation>Modo de cor por aplicativo</translation>
    </message>
    <message>
        <source>Switch to designated color mode when using different applications</source>
        <translation>Mudar para o modo de cor definido ao usar aplicativos diferentes</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Select a Color Mode</source>
        <translation>Selecione um modo de cor</translation>
    </message>
    <message>
        <source>Application Color Mode is temporarily disabled because HDR content is being received from your input source.</source>
        <translation>O modo de cor por aplicativo está temporariamente desativado porque a fonte de entrada está enviando conteúdo HDR.</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funções em conflito</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Smart Scenario Assistant.</source>
        <translation>Para ativar este recurso, desative primeiro o assistente de cenário inteligente.</translation>
    </message>
</context>
<context>
    <name>SectionFocusSync</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Automatically switch display settings according to the system&apos;s Focus mode</source>
        <translation>Alterar automaticamente as configurações de exibição de acordo com o modo Foco do sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Set an Action</source>
        <translation>Definir uma ação</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Permita que o Vistrel 2 acesse seus modos de Foco. Depois, eles aparecerão aqui.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acesso</translation>
    </message>
</context>
<context>
    <name>SectionOsdSetting</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Resolution Notice</source>
        <translation>Aviso de resolução</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Indicador LED de energia</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>Desligamento automático</translation>
    </message>
    <message>
        <source>Input Auto Scan</source>
        <translation>Varredura automática de entrada</translation>
    </message>
    <message>
        <source>Auto Scan Interval</source>
        <translation>Intervalo de varredura</translation>
    </message>
    <message>
        <source>USB-C Awake</source>
        <translation>USB-C Awake</translation>
    </message>
    <message>
        <source>Always-On Power Charging</source>
        <translation>Carregamento sempre ativo</translation>
    </message>
    <message>
        <source>Power-on Charging</source>
        <translation>Carregamento com monitor ligado</translation>
    </message>
    <message>
        <source>Standby Charging</source>
        <translation>Carregamento em espera</translation>
    </message>
    <message>
        <source>Power-off Charging</source>
        <translation>Carregamento com monitor desligado</translation>
    </message>
    <message>
        <source>QRV</source>
        <translation>QRV</translation>
    </message>
    <message>
        <source>FreeSync Premium</source>
        <translation>FreeSync Premium</translation>
    </message>
    <message>
        <source>USB-C Configuration</source>
        <translation>Configuração USB-C</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Suspensão profunda</translation>
    </message>
    <message>
        <source>RGB PC Range</source>
        <translation>Faixa RGB do PC</translation>
    </message>
    <message>
        <source>Backlight Control</source>
        <translation>Controle da luz de fundo</translation>
    </message>
    <message>
        <source>The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:</source>
        <translation>Devido a limitações da tecnologia USB-C™, a velocidade de transmissão USB muda de acordo. Escolha uma configuração conforme sua necessidade:</translation>
    </message>
    <message>
        <source>[%1]
Refresh rate: %2 x %3 @ %4Hz
USB transmission speed: %5</source>
        <translation>[%1]
Taxa de atualização: %2 x %3 a %4 Hz
Velocidade de transmissão USB: %5</translation>
    </message>
    <message>
        <source>the graphics card maker&apos;s web site</source>
        <translation>o site do fabricante da placa de vídeo</translation>
    </message>
    <message>
        <source>Sets the OSD menu language.</source>
        <translation>Define o idioma do menu OSD.</translation>
    </message>
    <message>
        <source>Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.</source>
        <translation>Define se um aviso com a resolução recomendada é exibido quando o monitor detecta uma nova fonte de entrada.</translation>
    </message>
    <message>
        <source>Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.</source>
        <translation>Imagens de diferentes fontes de entrada podem aparecer distorcidas ou esticadas em um monitor operando na resolução nativa. Para obter a melhor exibição de cada fonte de entrada, use a função Modo de exibição e defina uma proporção adequada.</translation>
    </message>
    <message>
        <source>Sets the time to power off the monitor automatically in monitor’s standby mode.</source>
        <translation>Define após quanto tempo o monitor em espera é desligado automaticamente.</translation>
    </message>
    <message>
        <source>Sets to automatically detect and select the available input source.</source>
        <translation>Detecta e seleciona automaticamente a fonte de entrada disponível.</translation>
    </message>
    <message>
        <source>The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.</source>
        <translation>O intervalo de varredura automática pode ser personalizado conforme sua preferência, garantindo transições suaves. A opção curta faz a varredura mais rápido, mas pode afetar a compatibilidade dos dispositivos; por isso, a opção padrão é recomendada para o melhor desempenho.</translation>
    </message>
    <message>
        <source>If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.</source>
        <translation>Se esta função estiver desativada, a porta USB-C™ não recebe energia enquanto o monitor estiver em espera. Para continuar fornecendo energia à porta USB-C™ com o monitor em espera, mude a configuração para LIGADO.</translation>
    </message>
    <message>
        <source>When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.</source>
        <translation>Quando o &quot;Carregamento com monitor ligado&quot; e o &quot;Carregamento em espera&quot; estiverem LIGADOS, este recurso permite que o dispositivo conectado tire o monitor do modo de espera via %1 ou hub.</translation>
    </message>
    <message>
        <source>(Available only when the USB-C Awake function is set to ON.)
Enable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.</source>
        <translation>(Disponível somente quando a função USB-C Awake estiver LIGADA.)
Ative esta função para que a porta USB-C™ e o hub USB continuem fornecendo energia mesmo com o monitor desligado.</translation>
    </message>
    <message>
        <source>Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.</source>
        <translation>A porta %1 upstream continua carregando seu dispositivo; desativar o &quot;Carregamento com monitor ligado&quot; também desativa o &quot;Carregamento em espera&quot;.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.</source>
        <translation>A porta %1 e o hub continuam carregando em espera quando o USB-C Awake e o &quot;Carregamento com monitor ligado&quot; estiverem LIGADOS.</translation>
    </message>
    <message>
        <source>Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.</source>
        <translation>A porta %1 e o hub continuam carregando com o monitor desligado quando o USB-C Awake estiver LIGADO.</translation>
    </message>
    <message>
        <source>QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at &apos;High&apos; to give you the optimal image quality.</source>
        <translation>QRV (Quavera) controla o tempo de resposta do monitor. Sua função principal é reduzir a latência da tela para que jogadores competitivos tenham o melhor desempenho possível. Recomenda-se manter o QRV em &quot;Alto&quot; para obter a melhor qualidade de imagem.</translation>
    </message>
    <message>
        <source>Switches FreeSync Premium on or off.&lt;br&gt;Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.&lt;br&gt;For any questions related to FreeSync™ performance, please refer to %1.</source>
        <translation>Liga ou desliga o FreeSync Premium.&lt;br&gt;Monitores com FreeSync eliminam cortes na imagem, travamentos e trepidação durante os jogos. Se esta função estiver ativada, o FreeSync e o HDR são ativados, desde que o monitor e a placa de vídeo ofereçam suporte e o conteúdo recebido seja HDR. As funções FreeSync disponíveis variam conforme o conteúdo.&lt;br&gt;Em caso de dúvidas sobre o desempenho do FreeSync™, consulte %1.</translation>
    </message>
    <message>
        <source>When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.</source>
        <translation>Quando ativada, o monitor entra em suspensão profunda ao pressionar o botão liga/desliga, consumindo menos energia. Quando desativada, o monitor apenas desliga a luz de fundo, sem entrar em suspensão profunda, e assim volta a funcionar mais rápido.</translation>
    </message>
    <message>
        <source>RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.</source>
        <translation>A faixa RGB do PC é uma representação dos valores de cor em computação gráfica, na qual cada canal de cor (vermelho, verde e azul) tem uma faixa de valores de 0 a 255 ou de 16 a 235. Essas duas faixas se aplicam a cenários diferentes. Selecione a opção que corresponde à configuração de faixa RGB do dispositivo conectado.</translation>
    </message>
    <message>
        <source>This function is available only when the input is HDR-compatible. Once it&apos;s enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.</source>
        <translation>Esta função só está disponível quando a entrada é compatível com HDR. Depois de ativada, o monitor pode piscar ao reproduzir conteúdo HDR, pois a luz de fundo muda dinamicamente com o conteúdo. Isso é normal. Você pode desativar esta função quando quiser.</translation>
    </message>
    <message>
        <source>Display System Settings</source>
        <translation>Configurações do sistema do monitor</translation>
    </message>
</context>
<context>
    <name>VxAutoPivotWidget</name>
    <message>
        <source>Auto Pivot</source>
        <translation>Pivô automático</translation>
    </message>
    <message>
        <source>Screen pivot</source>
        <translation>Pivô da tela</translation>
    </message>
</context>
<context>
    <name>VxBrightnessPage</name>
    <message>
        <source>Color Mode / Brightness</source>
        <translation>Modo de cor / Brilho</translation>
    </message>
    <message>
        <source>Bundling of Color Mode</source>
        <translation>Vínculo do modo de cor</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformidade</translation>
    </message>
    <message>
        <source>If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.</source>
        <translation>Quando ativada, esta função compensa as variações de brilho na área de exibição para que toda a tela tenha brilho uniforme. Se você deseja contraste e brilho elevados, desative esta função.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.</source>
        <translation>Quando o rUdured Avoze Radi está ativado, o VL2 escolhe a melhor configuração de cor para o seu computador atual.</translation>
    </message>
    <message>
        <source>Color match target</source>
        <translation>Destino da correspondência de cor</translation>
    </message>
    <message>
        <source>MacBook</source>
        <translation>MacBook</translation>
    </message>
    <message>
        <source>iPad</source>
        <translation>iPad</translation>
    </message>
    <message>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Outro dispositivo</translation>
    </message>
    <message>
        <source>For non-display Apple devices, an Apple specially-tuned color setting is assigned.</source>
        <translation>Dispositivos Apple sem tela recebem uma configuração de cor ajustada especialmente pela Apple.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Escurecimento por software</translation>
    </message>
    <message>
        <source>Synchronize brightness of all monitors</source>
        <translation>Sincronizar o brilho de todos os monitores</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut de cores</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de cor</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <translation>Redefinir cor</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlado pelo Prismelo</translation>
    </message>
    <message>
        <source>The monitor did not reset the colors.</source>
        <translation>O monitor não repôs as cores.</translation>
    </message>
    <message>
        <source>Resetting the colors…</source>
        <translation>A repor as cores…</translation>
    </message>
</context>
<context>
    <name>VxBrightnessWidget</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Dastrel</source>
        <translation>Dastrel</translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation>Lumetra+ Gen2</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Settings of brightness.</source>
        <translation>Configurações de brilho.</translation>
    </message>
    <message>
        <source>Software Dimming</source>
        <translation>Escurecimento por software</translation>
    </message>
    <message>
        <source>When enable the software dimming function, the brightness can be further reduced by the software.</source>
        <translation>Com o escurecimento por software ativado, o brilho pode ser reduzido ainda mais pelo software.</translation>
    </message>
    <message>
        <source>When %1 is activated, software dimming will be temporarily disabled.</source>
        <translation>Quando %1 estiver ativado, o escurecimento por software ficará temporariamente desativado.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.</source>
        <translation>Ative o Pavrel Control para usar as teclas de brilho F1/F2 do teclado Mac e ajustar o brilho do monitor. O monitor controlado depende da posição do ponteiro do mouse.</translation>
    </message>
    <message>
        <source>Using F14/F15 in Pavrel Control</source>
        <translation>Usar F14/F15 no Pavrel Control</translation>
    </message>
    <message>
        <source>Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.</source>
        <translation>Use F14 e F15 como teclas de brilho alternativas. Isso pode ajudar com alguns teclados externos.</translation>
    </message>
    <message>
        <source>Brightness Sync</source>
        <translation>Sincronização de brilho</translation>
    </message>
    <message>
        <source>Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.</source>
        <translation>Ative a sincronização de brilho para igualar automaticamente o brilho de todos os monitores no mesmo nível visual. Você também pode escolher um sensor de controle automático que detecta a luz ambiente e ajusta o brilho da tela.</translation>
    </message>
    <message>
        <source>(rUdured Avoze Radi)</source>
        <translation>(rUdured Avoze Radi)</translation>
    </message>
    <message>
        <source>rUdured Avoze Radi</source>
        <translation>rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlado pelo Prismelo</translation>
    </message>
    <message>
        <source>The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.</source>
        <translation>A cor do monitor é controlada pelo Prismelo, por isso o rUdured Avoze Radi está temporariamente indisponível. Para ativar esta função, feche o Prismelo.</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Clique para ver os detalhes</translation>
    </message>
    <message>
        <source>Try adjusting screen brightness.</source>
        <translation>Tente ajustar o brilho da tela.</translation>
    </message>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luz azul reduzida Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul reduzida</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonismo</translation>
    </message>
    <message>
        <source>Switch color modes for all.</source>
        <translation>Mudar o modo de cor de todos.</translation>
    </message>
    <message>
        <source>The following settings are all bundled:</source>
        <translation>As seguintes configurações estão vinculadas:</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.</source>
        <translation>Sincronize automaticamente os perfis ICC com %1 para garantir a precisão de cores do monitor.</translation>
    </message>
    <message>
        <source>About Telcora</source>
        <translation>Sobre o Telcora</translation>
    </message>
    <message>
        <source>Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).</source>
        <translation>O escurecimento por software não está disponível: esta área de trabalho não consegue exibir janelas translúcidas (nenhum gerenciador de janelas com composição está em execução).</translation>
    </message>
</context>
<context>
    <name>VxBuiltInBrightnessWidget</name>
    <message>
        <source>Built-in brightness</source>
        <translation>Brilho da tela integrada</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique em</translation>
    </message>
    <message>
        <source>to sync brightness across all connected displays.</source>
        <translation>para sincronizar o brilho de todas as telas conectadas.</translation>
    </message>
</context>
<context>
    <name>VxColorWeaknessWidget</name>
    <message>
        <source>Color Weakness</source>
        <translation>Daltonismo</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 não é compatível com este modo. Verifique as configurações do sistema para ativar esta função.</translation>
    </message>
    <message>
        <source>Red: %1</source>
        <translation>Vermelho: %1</translation>
    </message>
    <message>
        <source>Green: %1</source>
        <translation>Verde: %1</translation>
    </message>
</context>
<context>
    <name>VxDirectSearchWidget</name>
    <message>
        <source>Direct Search</source>
        <translation>Pesquisa direta</translation>
    </message>
    <message>
        <source>Try ChatGPT</source>
        <translation>Experimente o ChatGPT</translation>
    </message>
    <message>
        <source>Direct Search by</source>
        <translation>Pesquisa direta com</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>ChatGPT</source>
        <translation>ChatGPT</translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
</context>
<context>
    <name>VxDpiScalingWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Resolução dimensionada</translation>
    </message>
</context>
<context>
    <name>VxFocusSyncWidget</name>
    <message>
        <source>Mirovel</source>
        <translation>Mirovel</translation>
    </message>
    <message>
        <source>Step 1. 
Switch it ON</source>
        <translation>Passo 1.
Ative-o</translation>
    </message>
    <message>
        <source>Mirovel Setting</source>
        <translation>Configurações do Mirovel</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your Mac Focus.</source>
        <translation>Defina configurações personalizadas vinculadas ao Foco do seu Mac.</translation>
    </message>
    <message>
        <source>Step 2.
Go to Settings</source>
        <translation>Passo 2.
Abra as Configurações</translation>
    </message>
    <message>
        <source>Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.</source>
        <translation>Permita que o Vistrel 2 acesse seus modos de Foco. Depois, eles aparecerão aqui.</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acesso</translation>
    </message>
    <message>
        <source>Set up custom settings linked to your system&apos;s Focus mode.</source>
        <translation>Defina configurações personalizadas vinculadas ao modo Foco do sistema.</translation>
    </message>
</context>
<context>
    <name>VxHDRWidget</name>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Due to macOS scaling settings, HDR is temporarily unavailable. Please try turning off HiDPI or lowering the resolution.</source>
        <translation>Devido às configurações de escala do macOS, o HDR está temporariamente indisponível. Tente desativar o HiDPI ou reduzir a resolução.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 não é compatível com este modo. Verifique as configurações do sistema para ativar esta função.</translation>
    </message>
    <message>
        <source>Automatically adjust the display to show high dynamic range content.</source>
        <translation>Ajustar automaticamente a tela para exibir conteúdo em alta faixa dinâmica.</translation>
    </message>
    <message>
        <source>HDR System Setting</source>
        <translation>Configuração HDR do sistema</translation>
    </message>
</context>
<context>
    <name>VxHiDPIWidget</name>
    <message>
        <source>HiDPI</source>
        <translation>HiDPI</translation>
    </message>
    <message>
        <source>Low DPI</source>
        <translation>DPI baixo</translation>
    </message>
    <message>
        <source>The current selected resolution supports only HiDPI.</source>
        <translation>A resolução selecionada só é compatível com HiDPI.</translation>
    </message>
    <message>
        <source>The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.</source>
        <translation>A resolução selecionada só é compatível com DPI baixo. Tente selecionar outra resolução para ver as opções HiDPI.</translation>
    </message>
    <message>
        <source>HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.</source>
        <translation>O modo HiDPI aproveita a alta densidade de pixels, dobrando na prática a resolução da tela sem alterar o tamanho físico dos elementos da interface. Ative-o para uma qualidade visual incomparável.</translation>
    </message>
</context>
<context>
    <name>VxInputSourceWidget</name>
    <message>
        <source>Input source</source>
        <translation>Fonte de entrada</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>VxLowBlueLightWidget</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luz azul reduzida Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul reduzida</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Do nascer ao pôr do sol</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 não é compatível com este modo. Verifique as configurações do sistema para ativar esta função.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fora do intervalo</translation>
    </message>
    <message>
        <source>Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.</source>
        <translation>Defina o nascer do sol entre 00:00 e 11:59 e o pôr do sol entre 12:00 e 23:59.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Modo circadiano</translation>
    </message>
    <message>
        <source>Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.</source>
        <translation>Ajusta automaticamente os tons de cor ao seu horário local e ao seu ritmo natural, para mais conforto o dia todo.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Nascer do sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.</source>
        <translation>Devido a uma conexão instável com a Internet ou a outro problema, não foi possível obter os horários do nascer e do pôr do sol. Mude para o modo manual.</translation>
    </message>
    <message>
        <source>Weather data provided by</source>
        <translation>Dados meteorológicos de</translation>
    </message>
</context>
<context>
    <name>VxLumetraPlusWidget</name>
    <message>
        <source>Dastrel</source>
        <translation>Dastrel</translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation>Lumetra+ Gen2</translation>
    </message>
    <message>
        <source>Brightness sync follows the sensor of another monitor. Please choose this monitor&apos;s sensor to enable this function.</source>
        <translation>A sincronização de brilho segue o sensor de outro monitor. Escolha o sensor deste monitor para ativar esta função.</translation>
    </message>
    <message>
        <source>%1 is not supported in this Mode. Please check your system settings to enable this function.</source>
        <translation>%1 não é compatível com este modo. Verifique as configurações do sistema para ativar esta função.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <source>To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.</source>
        <translation>Para atender às preferências de cada um, %1 permite controlar manualmente o brilho da tela. Ele aprende e registra seu último ajuste e o aplica para otimizar a curva de ajuste automático de brilho de acordo com suas preferências.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Brightness + Color Temperature</source>
        <translation>Brilho + Temperatura de cor</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Light Meter</source>
        <translation>Luxímetro</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensibilidade do sensor</translation>
    </message>
</context>
<context>
    <name>VxPIPPBPWidget</name>
    <message>
        <source>PIP / PBP</source>
        <translation>PIP / PBP</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PBP</source>
        <translation>PBP</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Do you want to turn off PBP Mode and %1?</source>
        <translation>Deseja desativar o modo PBP e %1?</translation>
    </message>
    <message>
        <source>%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.</source>
        <translation>%1 só funciona no modo PBP. Se você desativar o modo PBP, %1 também será desativado.</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>Fonte de áudio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Sub:</source>
        <translation>Secundária:</translation>
    </message>
    <message>
        <source>Sub size</source>
        <translation>Tamanho da imagem secundária</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequena</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Sub position</source>
        <translation>Posição da imagem secundária</translation>
    </message>
    <message>
        <source>16 : 9</source>
        <translation>16 : 9</translation>
    </message>
    <message>
        <source>9 : 5</source>
        <translation>9 : 5</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Direita:</translation>
    </message>
</context>
<context>
    <name>VxPartitionWidget</name>
    <message>
        <source>Desktop Partition</source>
        <translation>Partição da área de trabalho</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>About Desktop Partition</source>
        <translation>Sobre a partição da área de trabalho</translation>
    </message>
    <message>
        <source>Using &apos;Desktop Partition&apos; to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.</source>
        <translation>Use a &quot;Partição da área de trabalho&quot; para dividir a tela em áreas para as quais você pode arrastar janelas. A janela então preenche a partição.</translation>
    </message>
    <message>
        <source>Select a partition</source>
        <translation>Selecione uma partição</translation>
    </message>
    <message>
        <source>Apply after being selected.</source>
        <translation>Aplicado ao selecionar.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Select a preset layout, and customize your partitions. Click &apos;Save as&apos; when the adjustment is finished.</source>
        <translation>Selecione um layout predefinido e personalize suas partições. Clique em &quot;Salvar como&quot; ao terminar o ajuste.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Customize your partitions, adjust ratios to fit your work Space.</source>
        <translation>Personalize suas partições e ajuste as proporções ao seu espaço de trabalho.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>VxPivotWidget</name>
    <message>
        <source>Pivot</source>
        <translation>Pivô</translation>
    </message>
</context>
<context>
    <name>VxPopupColorModeAction</name>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de cor</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
</context>
<context>
    <name>VxPopupLowBlueLightAction</name>
    <message>
        <source>Low Blue Light Plus</source>
        <translation>Luz azul reduzida Plus</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>Luz azul reduzida</translation>
    </message>
    <message>
        <source>Sunrise to Sunset</source>
        <translation>Do nascer ao pôr do sol</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Circadian Mode</source>
        <translation>Modo circadiano</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
</context>
<context>
    <name>VxPopupLumetraPlusAction</name>
    <message>
        <source>Dastrel</source>
        <translation>Dastrel</translation>
    </message>
    <message>
        <source>Lumetra+ Gen2</source>
        <translation>Lumetra+ Gen2</translation>
    </message>
    <message>
        <source>Sensor Sensitivity</source>
        <translation>Sensibilidade do sensor</translation>
    </message>
</context>
<context>
    <name>VxPopupTelcoraHint</name>
    <message>
        <source>Regarding Telcora Control</source>
        <translation>Sobre o controle do Telcora</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Você abriu o software de calibração Prismelo. Para manter a consistência das cores, o Telcora é controlado pelo Prismelo; execute todas as ações relacionadas nesse aplicativo.</translation>
    </message>
    <message>
        <source>Assigning ICC Profile After Prismelo Calibration</source>
        <translation>Atribuir perfil ICC após a calibração do Prismelo</translation>
    </message>
    <message>
        <source>If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.</source>
        <translation>Para usar o perfil ICC calibrado pelo Prismelo depois de fechar o software Prismelo, adicione o perfil ICC à lista e atribua-o. Outra opção é manter o Prismelo aberto.</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlado pelo Prismelo</translation>
    </message>
</context>
<context>
    <name>VxPopupVolumeAction</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Audio Mode :</source>
        <translation>Modo de áudio:</translation>
    </message>
</context>
<context>
    <name>VxResolutionShortcutWidget</name>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
</context>
<context>
    <name>VxResolutionWidget</name>
    <message>
        <source>Scaled Resolution</source>
        <translation>Resolução dimensionada</translation>
    </message>
</context>
<context>
    <name>VxShortcutsWidget</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Mudar para %1</translation>
    </message>
    <message>
        <source>Loop all color mode</source>
        <translation>Alternar entre os modos de cor</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Loop all speaker output</source>
        <translation>Alternar entre as saídas de alto-falante</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Loop all Audio Mode</source>
        <translation>Alternar entre os modos de áudio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Night Hours Protection</source>
        <translation>Proteção noturna</translation>
    </message>
    <message>
        <source>Sadrin</source>
        <translation>Sadrin</translation>
    </message>
    <message>
        <source>TurnOn/Off</source>
        <translation>Ligar/Desligar</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Loop all KVM switch</source>
        <translation>Alternar entre as entradas KVM</translation>
    </message>
    <message>
        <source>Extra Copy/Paste</source>
        <translation>Copiar/Colar extra</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.</source>
        <translation>Esta função é compatível com imagens, texto, arquivos e URLs. Copiar outros tipos de conteúdo pode afetar o conteúdo da área de transferência.</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Redefinir todos os atalhos</translation>
    </message>
    <message>
        <source>Customize keyboard hotkeys for quick, effortless adjustments.</source>
        <translation>Personalize as teclas de atalho para ajustes rápidos e sem esforço.</translation>
    </message>
    <message>
        <source>The key combination can not be used.</source>
        <translation>Esta combinação de teclas não pode ser usada.</translation>
    </message>
    <message>
        <source>This shortcut cannot be used as it is currently being used by another function.</source>
        <translation>Este atalho não pode ser usado porque já está sendo usado por outra função.</translation>
    </message>
    <message>
        <source>To reset your keyboard shortcuts, click on the &apos;Reset&apos; button below. Once confirmed, the app will immediately restore the default settings.</source>
        <translation>Para redefinir seus atalhos de teclado, clique no botão &quot;Redefinir&quot; abaixo. Após a confirmação, o aplicativo restaura imediatamente as configurações padrão.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmBasicWidget</name>
    <message>
        <source>Smart KVM Basic is enabled</source>
        <translation>Smart KVM Basic está ativado</translation>
    </message>
    <message>
        <source>Smart KVM Basic</source>
        <translation>Smart KVM Basic</translation>
    </message>
    <message>
        <source>Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.</source>
        <translation>O Corvane Smart KVM Basic facilita a multitarefa: use um único teclado e mouse para controlar dois computadores. Com a alternância automática quando o cursor cruza a borda da tela, você trabalha sem interrupções entre os sistemas. Para começar, basta instalar o Vistrel 2 nos dois dispositivos e ativar o modo PBP.</translation>
    </message>
    <message>
        <source>Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.</source>
        <translation>O Smart KVM Basic só funciona no modo PBP. Se você desativar o modo PBP, o Smart KVM Basic também será desativado.</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidget</name>
    <message>
        <source>Smart KVM Enabled</source>
        <translation>Smart KVM ativado</translation>
    </message>
    <message>
        <source>Smart KVM</source>
        <translation>Smart KVM</translation>
    </message>
    <message>
        <source>Driver installation is required</source>
        <translation>É necessário instalar o driver</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Procurando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.

To use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you&apos;ll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.</source>
        <translation>O Corvane Smart KVM permite usar um único teclado e mouse em dois computadores conectados. Ele também permite transferir arquivos e dados entre os dois sistemas.

Para usar este recurso, basta instalar e executar o Vistrel 2 nos dois computadores e ativar o modo PBP e a alternância automática do KVM. Assim, você poderá compartilhar o teclado e o mouse e transferir arquivos entre os dois dispositivos sem interrupções.</translation>
    </message>
    <message>
        <source>Smart KVM only works in PBP mode. If you&apos;d like to continue using Smart KVM, we can switch to PBP mode for you.</source>
        <translation>O Smart KVM só funciona no modo PBP. Se quiser continuar usando o Smart KVM, podemos mudar para o modo PBP para você.</translation>
    </message>
    <message>
        <source>Driver installation is required.</source>
        <translation>É necessário instalar o driver.</translation>
    </message>
    <message>
        <source>Smart KVM requires your permission to install its driver. Would you like to install it now?</source>
        <translation>O Smart KVM precisa da sua permissão para instalar o driver dele. Deseja instalá-lo agora?</translation>
    </message>
</context>
<context>
    <name>VxSmartKvmWidgetBase</name>
    <message>
        <source>Auto Switch</source>
        <translation>Alternância automática</translation>
    </message>
    <message>
        <source>USB-C Upstream</source>
        <translation>USB-C upstream</translation>
    </message>
    <message>
        <source>USB-B Upstream</source>
        <translation>USB-B upstream</translation>
    </message>
    <message>
        <source>TBT Upstream</source>
        <translation>TBT upstream</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>KVM</source>
        <translation>KVM</translation>
    </message>
    <message>
        <source>Do you want to switch to PBP Mode?</source>
        <translation>Deseja mudar para o modo PBP?</translation>
    </message>
    <message>
        <source>Current Device Location</source>
        <translation>Posição deste dispositivo</translation>
    </message>
</context>
<context>
    <name>VxTandriPlusWidget</name>
    <message>
        <source>Tandri Plus</source>
        <translation>Tandri Plus</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Secundária</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>VxTandriWidget</name>
    <message>
        <source>Tandri</source>
        <translation>Tandri</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Direita:</translation>
    </message>
</context>
<context>
    <name>VxTelcoraWidget</name>
    <message>
        <source>rUdured Avoze Radi</source>
        <translation>rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Controlled by Prismelo</source>
        <translation>Controlado pelo Prismelo</translation>
    </message>
    <message>
        <source>Telcora</source>
        <translation>Telcora</translation>
    </message>
    <message>
        <source>Controlled by rUdured Avoze Radi</source>
        <translation>Controlado pelo rUdured Avoze Radi</translation>
    </message>
    <message>
        <source>Telcora must remain enabled when rUdured Avoze Radi is turned on.</source>
        <translation>O Telcora deve permanecer ativado enquanto o rUdured Avoze Radi estiver ligado.</translation>
    </message>
    <message>
        <source>You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.</source>
        <translation>Você abriu o software de calibração Prismelo. Para manter a consistência das cores, o Telcora é controlado pelo Prismelo; execute todas as ações relacionadas nesse aplicativo.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidget</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.</source>
        <translation>O volume pode ser ajustado na página principal a qualquer momento. Você também pode expandir o menu para escolher a fonte de áudio.</translation>
    </message>
    <message>
        <source>Pavrel Control</source>
        <translation>Pavrel Control</translation>
    </message>
    <message>
        <source>Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.</source>
        <translation>Ative o Pavrel Control para usar as teclas de volume F11/F12 do teclado Mac e ajustar o volume da saída de áudio selecionada.</translation>
    </message>
</context>
<context>
    <name>VxVolumeWidgetBase</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>System&apos;s volume</source>
        <translation>Volume do sistema</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Modo de áudio</translation>
    </message>
    <message>
        <source>Equalizer Setting</source>
        <translation>Configuração do equalizador</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>+6db</source>
        <translation>+6 dB</translation>
    </message>
    <message>
        <source>0db</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>-6db</source>
        <translation>-6 dB</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Configurações de som</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>Walkthrough</name>
    <message>
        <source>Match iDevice Color</source>
        <translation>Combinar cores do iDevice</translation>
    </message>
    <message>
        <source>Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens.</source>
        <translation>Visualize como as cores aparecem em dispositivos Apple, como MacBook, iPhone e iPad, e garanta um visual consistente em todas as telas.</translation>
    </message>
    <message>
        <source>Sync with Focus Mode</source>
        <translation>Sincronizar com o modo Foco</translation>
    </message>
    <message>
        <source>Sync your MacBook&apos;s Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better.</source>
        <translation>Sincronize o modo Foco do seu MacBook com o nosso monitor. Personalize configurações como modos de cor, luz azul reduzida, volume e modos de som para aumentar sua concentração.</translation>
    </message>
</context>
</TS>
