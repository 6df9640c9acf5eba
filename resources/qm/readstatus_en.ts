<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MyMainWindow</name>
    <message>
        <source>正在读取 %1 ...</source>
        <translation>Reading %1 ...</translation>
    </message>
    <message>
        <source>正在读取文件，请稍候</source>
        <translation>A file is being read, please wait</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>无法播放：%1</source>
        <translation>Cannot play: %1</translation>
    </message>
    <message>
        <source>该记录没有第4通道，无法播放</source>
        <translation>This recording has no fourth channel to play</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>正在播放 %1</source>
        <translation>Playing %1</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>导出失败：无法写入 %1：%2</source>
        <translation>Export failed: cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>TimeWeightedSound</name>
    <message>
        <source>无法播放：</source>
        <translation>Cannot play: </translation>
    </message>
</context>
</TS>
