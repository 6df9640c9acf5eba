<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>InstrumentFailure</name>
    <message>
        <source>%1 上的仪器拒绝了命令 %2（检测键 %3 %4，附加检测码 %5/%6）</source>
        <translation>The instrument on %1 refused command %2 (sense key %3 %4, ASC/ASCQ %5/%6)</translation>
    </message>
    <message>
        <source>无权读写 %1：请按 README 安装 udev 规则 tools/udev/60-brantel-instruments.rules</source>
        <translation>No read-write access to %1: install the udev rule tools/udev/60-brantel-instruments.rules as the README says</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 上的仪器未在 %2 秒内应答命令 %3</source>
        <translation>The instrument on %1 did not answer command %3 within %2 s</translation>
    </message>
    <message>
        <source>%1 上的仪器拒绝了命令 %2</source>
        <translation>The instrument on %1 refused command %2</translation>
    </message>
    <message>
        <source>%1 上的仪器拒绝了命令 %2（检测键 %3 %4）</source>
        <translation>The instrument on %1 refused command %2 (sense key %3 %4)</translation>
    </message>
    <message>
        <source>%1 上的仪器对命令 %2 少送了 %3 字节</source>
        <translation>The instrument on %1 sent %3 bytes too few for command %2</translation>
    </message>
    <message>
        <source>与 %1 的传输失败：%2</source>
        <translation>The transfer to %1 failed: %2</translation>
    </message>
    <message>
        <source>%1 未及时应答（%2）</source>
        <translation>%1 did not answer in time (%2)</translation>
    </message>
    <message>
        <source>%1 拒绝了请求（%2）</source>
        <translation>%1 refused the request (%2)</translation>
    </message>
</context>
<context>
    <name>acqThread</name>
    <message>
        <source>工作参数未能写入仪器</source>
        <translation>the work parameters could not be written to the instrument</translation>
    </message>
    <message>
        <source>内存不足，无法存放记录</source>
        <translation>not enough memory to hold the record</translation>
    </message>
    <message>
        <source>仪器未通过检查</source>
        <translation>the instrument failed its check</translation>
    </message>
    <message>
        <source>仪器未能开始记录</source>
        <translation>the instrument could not start recording</translation>
    </message>
    <message>
        <source>仪器答出的待读字节数无效（%1）</source>
        <translation>the instrument answered an invalid count of bytes ready (%1)</translation>
    </message>
    <message>
        <source>采样读取失败</source>
        <translation>reading the samples failed</translation>
    </message>
    <message>
        <source>出错前未读到采样，没有保存记录</source>
        <translation>no samples were read before the failure; no record saved</translation>
    </message>
    <message>
        <source>记录不完整：仅保存了出错前读到的 %1 / %2 个采样点（%3）</source>
        <translation>record incomplete: only the %1 of %2 samples read before the failure were saved (%3)</translation>
    </message>
    <message>
        <source>出错前读到的 %1 / %2 个采样点因停止未保存</source>
        <translation>the %1 of %2 samples read before the failure were not saved: the pass was stopped</translation>
    </message>
    <message>
        <source>零点取自出错前读到的 %1 / %2 个采样点</source>
        <translation>zero point taken from only the %1 of %2 samples read before the failure</translation>
    </message>
    <message>
        <source>零点保持不变</source>
        <translation>zero point unchanged</translation>
    </message>
    <message>
        <source>显示不完整：仅显示了出错前读到的 %1 / %2 个采样点</source>
        <translation>display incomplete: only the %1 of %2 samples read before the failure are shown</translation>
    </message>
    <message>
        <source>出错前未读到采样，没有可显示的波形</source>
        <translation>no samples were read before the failure; nothing to show</translation>
    </message>
    <message>
        <source>显示不完整：仅显示了停止前本遍读到的 %1 / %2 个采样点</source>
        <translation>display incomplete: only the %1 of %2 samples the stopped pass read are shown</translation>
    </message>
    <message>
        <source>停止前本遍未读到采样，没有可显示的波形</source>
        <translation>the stopped pass read no samples; nothing to show</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>记录在 %1 秒内未到达，已放弃该仪器</source>
        <translation>its record did not arrive within %1 s; the instrument is given up</translation>
    </message>
</context>
<context>
    <name>SensorTableFile</name>
    <message>
        <source>“%1”不是传感器表（%2）：本次使用默认传感器，传感器的修改不会保存</source>
        <translation>&quot;%1&quot; is not a sensor table (%2): the default sensor serves this session and sensor changes are not saved</translation>
    </message>
    <message>
        <source>“%1”不是传感器表，且无法移开：本次使用默认传感器，传感器的修改不会保存</source>
        <translation>&quot;%1&quot; is not a sensor table and could not be moved aside: the default sensor serves this session and sensor changes are not saved</translation>
    </message>
    <message>
        <source>“%1”不是传感器表，已移至 %2；新的传感器表无法写入</source>
        <translation>&quot;%1&quot; was not a sensor table: it was moved to %2, but the new sensor table could not be written</translation>
    </message>
    <message>
        <source>“%1”不是传感器表，已移至 %2，并新建了只含默认传感器的传感器表</source>
        <translation>&quot;%1&quot; was not a sensor table: it was moved to %2 and a new sensor table with the default sensor was written</translation>
    </message>
</context>
</TS>
