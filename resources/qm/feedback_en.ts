<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MyMainWindow</name>
    <message>
        <source>请先打开一个记录文件</source>
        <translation>Open a recording first</translation>
    </message>
    <message>
        <source>该记录没有声音通道</source>
        <translation>This recording has no sound channel</translation>
    </message>
    <message>
        <source>文件不完整：每通道只有 %1 个采样，少于文件头声明的 %2 个</source>
        <translation>Incomplete file: %1 samples per channel, fewer than the %2 its header announces</translation>
    </message>
</context>
<context>
    <name>ShockForecastDlg</name>
    <message>
        <source>表格是空的，没有写入文件</source>
        <translation>The table is empty; no file was written</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
</context>
<context>
    <name>AnalysePrintDlg</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
</context>
<context>
    <name>ReportPrintDlg</name>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法生成文档</source>
        <translation>Cannot make the document</translation>
    </message>
    <message>
        <source>正在导出Word文档，请稍候：%1</source>
        <translation>Exporting the Word document, please wait: %1</translation>
    </message>
</context>
<context>
    <name>WordEngine</name>
    <message>
        <source>.doc和.docx文件要由LibreOffice转换，但没有找到LibreOffice。请安装LibreOffice，或导出为.odt文件。</source>
        <translation>.doc and .docx files are converted by LibreOffice, which was not found. Install LibreOffice, or export as .odt.</translation>
    </message>
</context>
<context>
    <name>MediaSoundPlayer</name>
    <message>
        <source>没有安装媒体播放组件（GStreamer）</source>
        <translation>no media back end (GStreamer) is installed</translation>
    </message>
    <message>
        <source>没有可用的声音输出（声音服务没有运行，或没有声卡）</source>
        <translation>no sound output is available (no sound server is running, or there is no sound card)</translation>
    </message>
</context>
<context>
    <name>TimeWeightedSound</name>
    <message>
        <source>正在播放 %1</source>
        <translation>Playing %1</translation>
    </message>
</context>
</TS>
