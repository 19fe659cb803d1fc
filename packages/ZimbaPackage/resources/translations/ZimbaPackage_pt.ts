<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>PackageStrings</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bluish</source>
        <translation>Azulado</translation>
    </message>
    <message>
        <source>Reddish</source>
        <translation>Avermelhado</translation>
    </message>
    <message>
        <source>Dialog/Vocal</source>
        <translation>Diálogo/Voz</translation>
    </message>
    <message>
        <source>Live/Pop</source>
        <translation>Ao vivo/Pop</translation>
    </message>
    <message>
        <source>Studio Monitor</source>
        <translation>Monitor de estúdio</translation>
    </message>
    <message>
        <source>DP</source>
        <translation>DP</translation>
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
    <name>VxAiContrastWidget</name>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>AI Contrast</source>
        <translation>Contraste IA</translation>
    </message>
</context>
<context>
    <name>VxAutoScenarioWidget</name>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Cenário automático</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funções em conflito</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Para ativar este recurso, desative primeiro o modo de cor por aplicativo.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Editar a lista de cenários</translation>
    </message>
    <message>
        <source>Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.</source>
        <translation>Adicione ou remova software ou páginas da web das listas dos três cenários a seguir, conforme sua necessidade. Cada cenário permite até 50 itens.</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Selecionar cenário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Browser Bookmark</source>
        <translation>Favorito do navegador</translation>
    </message>
    <message>
        <source>Please select a browser bookmark</source>
        <translation>Selecione um favorito do navegador</translation>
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
    <name>VxPomodoroTimerWidget</name>
    <message>
        <source>Pomodoro Timer functioning</source>
        <translation>Temporizador Pomodoro em andamento</translation>
    </message>
    <message>
        <source>work duration</source>
        <translation>duração do trabalho</translation>
    </message>
    <message>
        <source>break duration</source>
        <translation>duração da pausa</translation>
    </message>
    <message>
        <source>Pomodoro Timer</source>
        <translation>Temporizador Pomodoro</translation>
    </message>
    <message>
        <source>Try it!</source>
        <translation>Experimente!</translation>
    </message>
    <message>
        <source>Stop current countdown</source>
        <translation>Parar a contagem regressiva</translation>
    </message>
    <message>
        <source>Work duration(min)</source>
        <translation>Duração do trabalho (min)</translation>
    </message>
    <message>
        <source>break duration(min)</source>
        <translation>Duração da pausa (min)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Sound alert</source>
        <translation>Alerta sonoro</translation>
    </message>
</context>
<context>
    <name>VxPopupAcknowledgedBrowser</name>
    <message>
        <source>Please toggle which browsers to be utilized</source>
        <translation>Selecione os navegadores que serão usados</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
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
    <name>VxPopupPomodoroTimer</name>
    <message>
        <source>End of break time</source>
        <translation>Fim da pausa</translation>
    </message>
    <message>
        <source>End of focus time</source>
        <translation>Fim do tempo de foco</translation>
    </message>
    <message>
        <source>Congrats! You&apos;ve finished your Pomodoro session!</source>
        <translation>Parabéns! Você concluiu sua sessão Pomodoro!</translation>
    </message>
    <message>
        <source>Click Start Focus Mode</source>
        <translation>Clique em Iniciar para começar o foco</translation>
    </message>
    <message>
        <source>Suggest a break</source>
        <translation>Hora de uma pausa</translation>
    </message>
    <message>
        <source>Click Start Break Time</source>
        <translation>Clique em Iniciar para começar a pausa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioAppRepeated</name>
    <message>
        <source>This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.</source>
        <translation>Este software já foi adicionado à lista de outro cenário. Para adicioná-lo aqui, remova-o primeiro da outra lista.</translation>
    </message>
    <message>
        <source>This software has already been added to the scenario list. Duplicate software cannot be added.</source>
        <translation>Este software já está na lista do cenário. Não é possível adicionar o mesmo software duas vezes.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioExplanation</name>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.</source>
        <translation>Ao detectar edição de documentos, trabalho, estudo ou navegação em geral, muda automaticamente para o modo de proteção ocular, para uma visualização confortável.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.</source>
        <translation>Ao detectar reprodução de vídeo ou plataformas de streaming, muda automaticamente para o modo cinema, para imagem e som mais imersivos.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.</source>
        <translation>Ao detectar jogos ou plataformas de jogos na nuvem, muda automaticamente para o modo jogo, para uma experiência de jogo otimizada.</translation>
    </message>
    <message>
        <source>Auto Scenario Feature Description</source>
        <translation>Descrição do recurso Cenário automático</translation>
    </message>
    <message>
        <source>Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario — so you can enjoy the best experience without any manual adjustments.</source>
        <translation>Detecta os aplicativos ativos e o conteúdo acessado no navegador e muda automaticamente para o modo de exibição e de áudio mais adequado ao seu cenário de uso, para que você aproveite a melhor experiência sem nenhum ajuste manual.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VxPopupScenarioNotification</name>
    <message>
        <source>Scenario switched</source>
        <translation>Cenário alterado</translation>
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
    <name>VxScenarioWidget</name>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Cenário</translation>
    </message>
    <message>
        <source>Conflicting functions</source>
        <translation>Funções em conflito</translation>
    </message>
    <message>
        <source>To enable this feature, please first turn off Application Color Mode.</source>
        <translation>Para ativar este recurso, desative primeiro o modo de cor por aplicativo.</translation>
    </message>
    <message>
        <source>Customize how you switch between game, work, and cinema.</source>
        <translation>Personalize como alternar entre jogo, trabalho e cinema.</translation>
    </message>
    <message>
        <source>Show statistical charts</source>
        <translation>Mostrar gráficos estatísticos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Auto Scenario</source>
        <translation>Cenário automático</translation>
    </message>
    <message>
        <source>AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.</source>
        <translation>A IA registrará por quanto tempo você usa cada cenário, aprenderá seu padrão de uso e recomendará o cenário adequado em diferentes momentos do dia.</translation>
    </message>
    <message>
        <source>Edit the scenario list</source>
        <translation>Editar a lista de cenários</translation>
    </message>
    <message>
        <source>Pattern scheduling</source>
        <translation>Agendamento por padrão de uso</translation>
    </message>
    <message>
        <source>Add a schedule</source>
        <translation>Adicionar um agendamento</translation>
    </message>
    <message>
        <source>Have this scenario turn on automatically at a set time</source>
        <translation>Ativar este cenário automaticamente em um horário definido</translation>
    </message>
    <message>
        <source>Select Scenario</source>
        <translation>Selecionar cenário</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Editar o agendamento</translation>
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
        <source>Pomodoro Timer Boosts Your Efficiency</source>
        <translation>O temporizador Pomodoro aumenta sua eficiência</translation>
    </message>
    <message>
        <source>Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout.</source>
        <translation>Temporizador Pomodoro: um período de trabalho concentrado seguido de uma pausa de 5 minutos. Esse método ajuda a manter o foco e a evitar o esgotamento.</translation>
    </message>
</context>
</TS>
