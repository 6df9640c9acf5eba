<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MyMainWindow</name>
    <message>
        <source>data files(*.rvd)</source>
        <translation>data files(*.rvd)</translation>
    </message>
    <message>
        <source>文件名：</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>采集时间：</source>
        <translation>Collection Time:</translation>
    </message>
    <message>
        <source>采集速率：</source>
        <translation>Sampling Rate:</translation>
    </message>
    <message>
        <source>通道数：</source>
        <translation>Channel Count:</translation>
    </message>
    <message>
        <source>时间(s)</source>
        <translation>Time(s)</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
</context>
<context>
    <name>EigenValueModel</name>
    <message>
        <source>最大值(</source>
        <translation>MaxValue(</translation>
    </message>
    <message>
        <source>FFT主频(Hz)</source>
        <translation>FFT(Hz)</translation>
    </message>
    <message>
        <source>半波主频(Hz)</source>
        <translation>Halfwave(Hz)</translation>
    </message>
    <message>
        <source>峰值声压(Pa)</source>
        <translation>ExcessPressure(Pa)</translation>
    </message>
    <message>
        <source>最大声级(dBA)</source>
        <translation>MaxSoundLevel(dBA)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoModel</name>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>硬件版本</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>采样速率</source>
        <translation>Sampling Rate</translation>
    </message>
</context>
<context>
    <name>DirFileTableModel</name>
    <message>
        <source>文件名</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>size</translation>
    </message>
</context>
<context>
    <name>DialogFileChooser</name>
    <message>
        <source>%1 已存在，要替换它吗？</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <source>语言选择</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AcquisitionRun</name>
    <message>
        <source>本次未保存任何记录。</source>
        <translation>This pass saved no recording.</translation>
    </message>
    <message>
        <source>本次已保存：%1</source>
        <translation>Saved this pass: %1</translation>
    </message>
    <message>
        <source>因停止未保存：%1</source>
        <translation>Not saved, the pass was stopped: %1</translation>
    </message>
    <message>
        <source>因停止未保存，零点保持不变：%1</source>
        <translation>Not saved and zero point unchanged, the pass was stopped: %1</translation>
    </message>
    <message>
        <source>无法读回 %1：%2</source>
        <translation>Could not read back %1: %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
</TS>
