<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>RvdFormat</name>
    <message>
        <source>无法读取文件</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>不是 .rvd 记录文件</source>
        <translation>not an .rvd recording</translation>
    </message>
    <message>
        <source>记录的文件头已损坏</source>
        <translation>the recording&apos;s header is damaged</translation>
    </message>
</context>
<context>
    <name>RvdRecordReader</name>
    <message>
        <source>内存不足，无法容纳采样数据</source>
        <translation>not enough memory for the samples</translation>
    </message>
    <message>
        <source>无法读取采样数据</source>
        <translation>the samples could not be read</translation>
    </message>
    <message>
        <source>无法打开 %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>记录的采样率不可用</source>
        <translation>the recording&apos;s sample rate is not usable</translation>
    </message>
</context>
<context>
    <name>SampleDecoder</name>
    <message>
        <source>记录中没有采样数据</source>
        <translation>the recording holds no samples</translation>
    </message>
    <message>
        <source>通道 %1 没有可用的标定</source>
        <translation>channel %1 has no usable calibration</translation>
    </message>
    <message>
        <source>通道 %1 的数值超出任何物理范围</source>
        <translation>channel %1 has values beyond any physical range</translation>
    </message>
    <message>
        <source>采样数据与记录的格式不符（格式代码 %1，%2 位）</source>
        <translation>the samples do not fit the recording&apos;s format (code %1, %2 bits)</translation>
    </message>
    <message>
        <source>记录中并非每个通道条目都存有采样，而其采样又不是 32 位字</source>
        <translation>not every channel entry of the recording has samples stored, and its samples are not 32-bit words</translation>
    </message>
    <message>
        <source>记录的字节映射缺少交错 %1 所需的条目，无法确定采样的位置</source>
        <translation>the recording&apos;s byte map lacks the entries its interleave of %1 needs, so its samples cannot be placed</translation>
    </message>
</context>
<context>
    <name>DataProThread</name>
    <message>
        <source>内存不足，无法读取并计算该记录</source>
        <translation>not enough memory to read and evaluate the recording</translation>
    </message>
    <message>
        <source>内存不足，无法读取该记录</source>
        <translation>not enough memory to read the recording</translation>
    </message>
</context>
<context>
    <name>FileTool</name>
    <message>
        <source>没有记录源或文件名</source>
        <translation>no recording source or file name</translation>
    </message>
    <message>
        <source>记录源中没有采样</source>
        <translation>the recording source holds no samples</translation>
    </message>
</context>
<context>
    <name>RecordingSizeLimit</name>
    <message>
        <source>记录文件过大：其采样数据有 %1 字节，而 Brantel 最多读取 %2 字节（2 GiB）的采样数据</source>
        <translation>the recording is too large: its samples take %1 bytes, and Brantel reads at most %2 bytes (2 GiB) of samples</translation>
    </message>
</context>
<context>
    <name>WriteFailureReason</name>
    <message>
        <source>已有同名文件夹挡住了该文件</source>
        <translation>a folder of that name is in the way</translation>
    </message>
    <message>
        <source>%1 是文件，不是文件夹</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>这是命名管道，不是普通文件</source>
        <translation>it is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>这是套接字，不是普通文件</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>这是设备，不是普通文件</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>这是文件夹，不是普通文件</source>
        <translation>it is a folder, not a regular file</translation>
    </message>
    <message>
        <source>这不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
</TS>
