<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ReportSetDlg</name>
    <message>
        <source>打印参数设置</source>
        <translation>To set printing parameters</translation>
    </message>
    <message>
        <source>打印标题</source>
        <translation>document title</translation>
    </message>
    <message>
        <source>测试单位</source>
        <translation>testing company</translation>
    </message>
    <message>
        <source>测试人员</source>
        <translation>testor</translation>
    </message>
    <message>
        <source>测试地点</source>
        <translation>testing location</translation>
    </message>
    <message>
        <source>测试时间</source>
        <translation>testing time</translation>
    </message>
    <message>
        <source>通道波形选择</source>
        <translation>select the channels</translation>
    </message>
    <message>
        <source>数据评估</source>
        <translation>test results</translation>
    </message>
    <message>
        <source>选择被监测建筑物类型：</source>
        <translation>select the type of building tested:</translation>
    </message>
    <message>
        <source>土窑洞、土坯房、毛石房屋</source>
        <translation>Earth cave,Adobe house,rubble house</translation>
    </message>
    <message>
        <source>一般民用建筑物</source>
        <translation>General Civil Buildings</translation>
    </message>
    <message>
        <source>工业和商业建筑物</source>
        <translation>Industrial and Commercial Buildings</translation>
    </message>
    <message>
        <source>一般古建筑与古迹</source>
        <translation>General Ancient Architecture and Monuments</translation>
    </message>
    <message>
        <source>运行中的水电站及发电厂中心控制室设备</source>
        <translation>hydroelectric power stations</translation>
    </message>
    <message>
        <source>水工隧道</source>
        <translation>Hydraulic Tunnel</translation>
    </message>
    <message>
        <source>交通隧道</source>
        <translation>Traffic Tunnel</translation>
    </message>
    <message>
        <source>矿山巷道</source>
        <translation>Mine roadway</translation>
    </message>
    <message>
        <source>永久性岩石高边坡</source>
        <translation>Permanent high rock slope</translation>
    </message>
    <message>
        <source>新浇大体积混凝土（C20）（龄期：初凝～3天）</source>
        <translation>Newly poured mass concrete (C20) (time:3 days)</translation>
    </message>
    <message>
        <source>新浇大体积混凝土（C20）（龄期：3天～7天）</source>
        <translation>Newly poured mass concrete (C20) (time:3~7 days)</translation>
    </message>
    <message>
        <source>新浇大体积混凝土（C20）（龄期：7天～28天）</source>
        <translation>Newly poured mass concrete (C20) (time:7~28 days)</translation>
    </message>
    <message>
        <source>主振频率：</source>
        <translation>Main vibration frequency:</translation>
    </message>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency</translation>
    </message>
    <message>
        <source>半波主频</source>
        <translation>Halfwave main frequency</translation>
    </message>
    <message>
        <source>噪声时间：</source>
        <translation>Noise Time</translation>
    </message>
    <message>
        <source>白天</source>
        <translation>daytime</translation>
    </message>
    <message>
        <source>晚上</source>
        <translation>night</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReportPrintDlg</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>To PDF</translation>
    </message>
    <message>
        <source>导出Word</source>
        <translation>To Word</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>  仪器名：</source>
        <translation>  Device Name:</translation>
    </message>
    <message>
        <source>  测试单位：</source>
        <translation>  Testing Company:</translation>
    </message>
    <message>
        <source>  测试地点：</source>
        <translation>  Testing location:</translation>
    </message>
    <message>
        <source>  文件名：</source>
        <translation>  File Name:</translation>
    </message>
    <message>
        <source>  测试人员：</source>
        <translation>  Tester:</translation>
    </message>
    <message>
        <source>  测试时间：</source>
        <translation>  Testing time:</translation>
    </message>
    <message>
        <source>通道名</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>最大值时间(ms)</source>
        <translation>Maximum time(ms)</translation>
    </message>
    <message>
        <source>FFT主频(Hz)</source>
        <translation>FFT main frequency(Hz)</translation>
    </message>
    <message>
        <source>半波主频(Hz)</source>
        <translation>Halfwave main frequency(Hz)</translation>
    </message>
    <message>
        <source>峰值声压(Pa)</source>
        <translation>ExcessPressure(Pa)</translation>
    </message>
    <message>
        <source>最大A计权声级(dBA)</source>
        <translation>Max sound level(dBA)</translation>
    </message>
    <message>
        <source>数据评估</source>
        <translation>test results</translation>
    </message>
    <message>
        <source>  根据《爆破安全规程GB6722-2014》振动安全标准对于 </source>
        <translation>  According to the Vibration Safety Standard of "Blasting Safety Regulation GB6722-2014"</translation>
    </message>
    <message>
        <source> 本次测量：</source>
        <translation>  this measure:</translation>
    </message>
    <message>
        <source>振动速度在 </source>
        <translation> vibration velocity in the range </translation>
    </message>
    <message>
        <source> 标准规定范围内</source>
        <translation> </translation>
    </message>
    <message>
        <source>振动速度超出 </source>
        <translation> vibration velocity out of the range </translation>
    </message>
    <message>
        <source>标准规定范围</source>
        <translation> </translation>
    </message>
    <message>
        <source>白天,</source>
        <translation>In the Daytime,</translation>
    </message>
    <message>
        <source>夜晚,</source>
        <translation>At night,</translation>
    </message>
    <message>
        <source>通道噪声小于90dB(A)</source>
        <translation>Noise is less than 90dB(A)</translation>
    </message>
    <message>
        <source>通道噪声大于90dB(A)</source>
        <translation>Noise is greater than 90dB(A)</translation>
    </message>
    <message>
        <source>通道噪声小于70dB(A)</source>
        <translation>Noise is less than 70dB(A)</translation>
    </message>
    <message>
        <source>通道噪声大于70dB(A)</source>
        <translation>Noise is greater than 70dB(A)</translation>
    </message>
    <message>
        <source>导出PDF文件</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>无法写入PDF文件：</source>
        <translation>Cannot write the PDF file: </translation>
    </message>
    <message>
        <source>无法写入文档：</source>
        <translation>Cannot write the document: </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法写入临时文件：</source>
        <translation>Cannot write a temporary file: </translation>
    </message>
    <message>
        <source>无法创建图片文件夹：</source>
        <translation>Cannot make the folder of the pictures: </translation>
    </message>
    <message>
        <source>无法打印：</source>
        <translation>Cannot print: </translation>
    </message>
    <message>
        <source>无法保存图片：</source>
        <translation>Cannot save the picture: </translation>
    </message>
    <message>
        <source>无法保存JPEG图片（缺少JPEG插件），图片以PNG格式保存</source>
        <translation>JPEG pictures cannot be written (the JPEG plug-in is missing); the pictures are saved as PNG</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>无法绘制PDF页面</source>
        <translation>the PDF pages could not be drawn</translation>
    </message>
</context>
<context>
    <name>WordEngine</name>
    <message>
        <source>无法读取文件：</source>
        <translation>Cannot read the file: </translation>
    </message>
    <message>
        <source>没有打开的文档</source>
        <translation>No document is open</translation>
    </message>
    <message>
        <source>无法生成文档</source>
        <translation>Cannot make the document</translation>
    </message>
    <message>
        <source>找不到LibreOffice</source>
        <translation>LibreOffice is not installed</translation>
    </message>
    <message>
        <source>无法启动LibreOffice：</source>
        <translation>Cannot start LibreOffice: </translation>
    </message>
    <message>
        <source>LibreOffice转换超时</source>
        <translation>LibreOffice took too long to convert the document</translation>
    </message>
    <message>
        <source>LibreOffice转换失败：</source>
        <translation>LibreOffice could not convert the document: </translation>
    </message>
</context>
</TS>
