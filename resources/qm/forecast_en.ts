<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ShockForecastDlg</name>
    <message>
        <source>振速预测</source>
        <translation>forecast</translation>
    </message>
    <message>
        <source>参数拟合</source>
        <translation>calculate</translation>
    </message>
    <message>
        <source>萨道夫斯基公式</source>
        <translation>Sadalf Formula</translation>
    </message>
    <message>
        <source>参数拟合值</source>
        <translation>Calculated values</translation>
    </message>
    <message>
        <source>插入的数据项</source>
        <translation>The data to be inserted</translation>
    </message>
    <message>
        <source>药量Q(Kg)</source>
        <translation>Q(kg)</translation>
    </message>
    <message>
        <source>距离R(m)</source>
        <translation>R(m)</translation>
    </message>
    <message>
        <source>速度V(cm/s)</source>
        <translation>V(cm/s)</translation>
    </message>
    <message>
        <source>数据录入</source>
        <translation>data input</translation>
    </message>
    <message>
        <source>样本数据列表</source>
        <translation>sample data table</translation>
    </message>
    <message>
        <source>删除当前数据</source>
        <translation>delete current row</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>参数拟合值/初始值</source>
        <translation>parameter</translation>
    </message>
    <message>
        <source>药量Q(kg)变化</source>
        <translation>Q(kg) explosive is variable</translation>
    </message>
    <message>
        <source>距离R(m)变化</source>
        <translation>R(m) Distance is variable</translation>
    </message>
    <message>
        <source>预测振速V(cm/s)</source>
        <translation>Estimated V(cm/s)</translation>
    </message>
    <message>
        <source>单点估计</source>
        <translation>Single point estimation</translation>
    </message>
    <message>
        <source>变化范围</source>
        <translation>Change range</translation>
    </message>
    <message>
        <source>至</source>
        <translation>To</translation>
    </message>
    <message>
        <source>预测振速列表</source>
        <translation>Predicted Vibration Velocity List</translation>
    </message>
    <message>
        <source>导入样本数据表</source>
        <translation>Import sample data table</translation>
    </message>
    <message>
        <source>存储样本数据表</source>
        <translation>Storage sample data table</translation>
    </message>
    <message>
        <source>保存拟合数据</source>
        <translation>Preserving predictive data</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>样本数据必须大于3组！</source>
        <translation>Sample data must be larger than 3 groups!</translation>
    </message>
    <message>
        <source>样本数据重复！</source>
        <translation>Sample data duplication!</translation>
    </message>
    <message>
        <source>振速</source>
        <translation>vibration velocity</translation>
    </message>
    <message>
        <source>第%1行样本数据无效：药量、距离和速度必须是正数！</source>
        <translation>Sample row %1 is invalid: charge, distance and velocity must be positive numbers!</translation>
    </message>
    <message>
        <source>文件第%1行数据无效：药量、距离和速度必须是正数！</source>
        <translation>Line %1 of the file is invalid: charge, distance and velocity must be positive numbers!</translation>
    </message>
    <message>
        <source>无法打开文件 %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>无法打开文件 %1：%2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>%1 中没有样本数据行</source>
        <translation>%1 holds no sample rows</translation>
    </message>
    <message>
        <source>%1 不是样本数据表：第一行应为表头 Q(kg) R(m) V(cm/s)</source>
        <translation>%1 is not a sample table: its first line must be the header Q(kg) R(m) V(cm/s)</translation>
    </message>
    <message>
        <source>样本数据无法拟合出有效的参数！</source>
        <translation>The sample data give no valid parameters!</translation>
    </message>
    <message>
        <source>文件保存失败！</source>
        <translation>The file could not be saved!</translation>
    </message>
</context>
<context>
    <name>SafeAssessDlg</name>
    <message>
        <source>FFT主频</source>
        <translation>FFT main frequency:</translation>
    </message>
    <message>
        <source>半波主频</source>
        <translation>Halfwave main frequency</translation>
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
</context>
</TS>
