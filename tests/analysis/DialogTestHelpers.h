#pragma once
// Helpers of the analysis dialog tests: the texts, items and ranges a dialog
// shows, the x-range refusal and a fixture record with a sine on every channel.

#include "../common/FixedDocumentsFolder.h"
#include "../common/InstalledSides.h"
#include "AnalysisDialogFrame.h"
#include "EnglishCatalogue.h"
#include "FakeSoundOutput.h"
#include "ModalAnswerer.h"
#include "RecordFixture.h"

#include <LineChartMatrixView.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <qwt_scale_div.h>

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>
#include <memory>

namespace DialogTest {
constexpr double kPi = 3.14159265358979323846;

inline QStringList textLines(QDialog &dialog)
{
    QStringList lines;
    const QStringList all = dialog.findChild<QTextEdit *>("textEdit")->toPlainText().split('\n');
    for (const QString &line : all) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

inline QStringList comboItems(QDialog &dialog, const char *name = "comboBox")
{
    QStringList items;
    auto *combo = dialog.findChild<QComboBox *>(name);
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

inline QPair<double, double> yRange(AnalysisDialogFrame &dialog)
{
    const QwtScaleDiv div = dialog.view()->plotMatrix()->plot(0, 0)->axisScaleDiv(QwtPlot::yLeft);
    return { div.lowerBound(), div.upperBound() };
}

// A sine of the given amplitude on every channel at bin 50 of 1000 samples at 1000 Hz.
inline std::unique_ptr<TRecordData> sineRecord(int channels, double amplitude, int unit = 0)
{
    auto record = RecordFixture::make(channels, 1000, 1000.0, 0.0, unit);
    for (int c = 0; c < channels; ++c) {
        RecordFixture::fill(
            record->samples[c], 1000, [amplitude](int k) { return amplitude * std::sin(2 * kPi * 50 * k / 1000.0); });
        record->values[c].fftMainHz = 50.0;
    }
    return record;
}

template <typename Dialog>
QString rangeRefusal(Dialog &dialog, int start, int end)
{
    dialog.template findChild<QSpinBox *>("spinBox_start")->setValue(start);
    dialog.template findChild<QSpinBox *>("spinBox_end")->setValue(end);
    ModalAnswerer answerer;
    answerer.readMessage();
    answerer.run([&] { dialog.template findChild<QPushButton *>("BtnXRange")->click(); });
    return answerer.messages().value(0);
}

// A sound output that plays nothing and a documents folder of the test's,
// installed while it lives.
class FakeSound
{
public:
    FakeSound(FakeSoundState *state, const QString &folder)
        : output(state)
        , documents(folder)
        , sides([this](BrantelPlatform::Sides &s) {
            s.soundOutput = &output;
            s.documentsFolder = &documents;
        })
    {
    }

private:
    FakeSoundOutput output;
    FixedDocumentsFolder documents;
    InstalledSides sides;
};
} // namespace DialogTest
