#pragma once
// The lines of a report as a reader sees them: trimmed, without empty lines
// and without the place holders of pictures.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QStringList reportLines(const QString &plainText)
{
    QStringList lines;
    for (QString line : plainText.split(QRegularExpression(QStringLiteral("[\\n\\x{2029}]")))) {
        line.remove(QChar(0xFFFC));
        line = line.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The report of ReportFixture::eightChannels() with every channel, FFT main
// frequencies, structure type 1, in the daytime, in cm/s: worked out by hand
// from the GB 6722-2014 rows of general civil buildings.
inline QStringList eightChannelReportLines()
{
    return {
        "爆破振动测试报告",
        "仪器名：BR-8",
        "测试单位：测试公司",
        "测试地点：七号矿区",
        "文件名：site-7.rvd",
        "测试人员：张三",
        "测试时间：2019.03.15 14:30",
        "通道名",
        "最大值(cm/s)",
        "最大值时间(ms)",
        "FFT主频(Hz)",
        "Xa",
        "0.1235",
        "12.3",
        "8.0",
        "Ya",
        "2.5000",
        "100.0",
        "20.0",
        "Za",
        "3.5000",
        "250.6",
        "70.0",
        "Xb",
        "1.0000",
        "400.0",
        "40.0",
        "Yb",
        "1.9999",
        "500.0",
        "10.0",
        "Zb",
        "2.0000",
        "600.0",
        "10.0",
        "通道名",
        "峰值声压(Pa)",
        "最大A计权声级(dBA)",
        "Na",
        "12.346",
        "90.0",
        "Nb",
        "3.000",
        "90.0",
        "数据评估",
        "根据《爆破安全规程GB6722-2014》振动安全标准对于 一般民用建筑物 本次测量：",
        "Xa振动速度在 f<=10Hz,1.5~2.0cm/s 标准规定范围内",
        "Ya振动速度超出 10Hz<f<=50Hz,2.0~2.5cm/s标准规定范围",
        "Za振动速度超出 f>50Hz,2.5~3.0cm/s标准规定范围",
        "Xb振动速度在 10Hz<f<=50Hz,2.0~2.5cm/s 标准规定范围内",
        "Yb振动速度在 f<=10Hz,1.5~2.0cm/s 标准规定范围内",
        "Zb振动速度超出 f<=10Hz,1.5~2.0cm/s标准规定范围",
        "白天,Na 通道噪声小于90dB(A)",
        "白天,Nb 通道噪声大于90dB(A)",
    };
}
