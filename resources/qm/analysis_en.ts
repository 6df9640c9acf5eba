<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AnalysePrintDlg</name>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法打开打印机：</source>
        <translation>Cannot open the printer: </translation>
    </message>
    <message>
        <source>导出PDF文件</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>无法写入PDF文件：</source>
        <translation>Cannot write the PDF file: </translation>
    </message>
</context>
<context>
    <name>AnalysisDialogFrame</name>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>样本太少，无法分析</source>
        <translation>Too few samples to analyse</translation>
    </message>
    <message>
        <source>采样率太低，无法分析</source>
        <translation>Sample rate too low to analyse</translation>
    </message>
    <message>
        <source>没有高于3Hz的频率分量</source>
        <translation>No frequency component above 3 Hz</translation>
    </message>
    <message>
        <source>信号全为零，没有分贝值</source>
        <translation>The signal is all zero: no level in dB</translation>
    </message>
    <message>
        <source>该通道没有声级数据</source>
        <translation>No sound level data for this channel</translation>
    </message>
</context>
<context>
    <name>ChannelCurveDialog</name>
    <message>
        <source>结束频率小于开始频率！</source>
        <translation>End frequency  is less than start frequency!</translation>
    </message>
    <message>
        <source>结束时间小于开始时间！</source>
        <translation>End time is less than start time!</translation>
    </message>
</context>
<context>
    <name>DerivativeDlg</name>
    <message>
        <source>一阶微分</source>
        <translation>First order differential</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Channel select:</translation>
    </message>
    <message>
        <source>开始时间(ms)：</source>
        <translation>start time(ms):</translation>
    </message>
    <message>
        <source>结束时间(ms)：</source>
        <translation>end time(ms):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>**一阶微分特征值**</source>
        <translation>First order differential eigenvalue</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>通道%1一阶微分分析波形</source>
        <translation>Channel %1 First order differential wave form</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency:</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
</context>
<context>
    <name>FspectrumDlg</name>
    <message>
        <source>频率谱</source>
        <translation>FspectrumDlg</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Channel Select:</translation>
    </message>
    <message>
        <source>开始频率：</source>
        <translation>Start frequency:</translation>
    </message>
    <message>
        <source>结束频率：</source>
        <translation>End frequency:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>****FFT特征值****</source>
        <translation>FFT eigenvalue</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>通道%1频率谱分析波形</source>
        <translation>Channel %1 FFT wave form</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>FFT分析</source>
        <translation>FFT</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency:</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
</context>
<context>
    <name>IntegralDlg</name>
    <message>
        <source>一阶积分</source>
        <translation>First-order integral</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Chanel select:</translation>
    </message>
    <message>
        <source>Y轴单位选择：</source>
        <translation>Y-axis unit select：</translation>
    </message>
    <message>
        <source>开始时间(ms)：</source>
        <translation>start time(ms):</translation>
    </message>
    <message>
        <source>结束时间(ms)：</source>
        <translation>end time(ms):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>**一阶积分特征值**</source>
        <translation>First-order integral eigenvalue</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>通道%1一阶积分分析波形</source>
        <translation>Channel %1 First-order integral wave form</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency:</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
</context>
<context>
    <name>PspectrumDlg</name>
    <message>
        <source>功率谱</source>
        <translation>Pspectrum</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Channel Select:</translation>
    </message>
    <message>
        <source>开始频率：</source>
        <translation>Start frequency:</translation>
    </message>
    <message>
        <source>结束频率：</source>
        <translation>End frequency:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>****功率谱特征值****</source>
        <translation>power spectrum  eigenvalue</translation>
    </message>
    <message>
        <source>通道:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>通道%1功率谱分析波形</source>
        <translation>Channel %1 power spectrum wave form</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency:</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
</context>
<context>
    <name>TimeWeightedSound</name>
    <message>
        <source>声级</source>
        <translation>Sound Level</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Channel Select:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>start time:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>end time:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>结束时间小于开始时间！</source>
        <translation>End time is less than start time!</translation>
    </message>
    <message>
        <source>N1通道</source>
        <translation>N1 Channel</translation>
    </message>
    <message>
        <source>N2通道</source>
        <translation>N2 Channel</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>***声音A计权***</source>
        <translation>Voice A weighting</translation>
    </message>
    <message>
        <source>%1通道A计权声级</source>
        <translation>%1 Channel A weighted sound level</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>快速A计权声级</source>
        <translation>Fast A weighted sound level</translation>
    </message>
    <message>
        <source>最大A计权声级</source>
        <translation>Maximum A weighted sound level </translation>
    </message>
    <message>
        <source>该通道没有声音，无法播放</source>
        <translation>The channel is silent: nothing to play</translation>
    </message>
    <message>
        <source>无法写入声音文件：</source>
        <translation>Cannot write the sound file: </translation>
    </message>
</context>
<context>
    <name>VectorDlg</name>
    <message>
        <source>矢量合成</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>通道选择：</source>
        <translation>Channel select:</translation>
    </message>
    <message>
        <source>开始时间（ms)：</source>
        <translation>start time(ms):</translation>
    </message>
    <message>
        <source>结束时间(ms)：</source>
        <translation>end time(ms):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>振动点1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>振动点2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>结束时间小于开始时间！</source>
        <translation>End time is less than start time!</translation>
    </message>
    <message>
        <source>**矢量合成特征值**</source>
        <translation>Vector synthesis eigenvalue</translation>
    </message>
    <message>
        <source>矢量合成分析波形</source>
        <translation>Vector synthesis wave form</translation>
    </message>
    <message>
        <source>分析名</source>
        <translation>Analysis method</translation>
    </message>
    <message>
        <source>最大值:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
</context>
</TS>
