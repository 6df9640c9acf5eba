#pragma once
// What the analysis dialogs on the loaded recording share: the embedded plot
// fed through one raw provider, the characteristic-value text, the x-range
// spin boxes with their apply button, the print button and the exit button.
// Each dialog builds its own form, hands the shared widgets to setUpFrame
// and runs its analysis from its own slots.

#include "AnalysePrintInfo.h"
#include "AnalysisOutcome.h"
#include "SingleCurveView.h"

#include <QDialog>
#include <QVector>

#include <memory>
#include <vector>

class LineChartMatrixView;
class QComboBox;
class QLabel;
class QSpinBox;
class QTextEdit;
struct SpectrumCurve;
struct TRecordData;
struct TimeCurve;

class AnalysisDialogFrame : public QDialog
{
    Q_OBJECT

public:
    ~AnalysisDialogFrame() override;

    // The current analysis, as the plot and the print dialog get it.
    const AnalysePrintInfo &printInfo() const { return analysePrintInfo; }
    const std::vector<double> &curveX() const { return curveView->x(); }
    const std::vector<double> &curveY() const { return curveView->y(); }
    LineChartMatrixView *view() const { return curveView->view(); }

public slots:
    void on_BtnExit_clicked();
    void on_BtnXRange_clicked();
    void on_BtnPrint_clicked();

protected:
    // The upper end of the frequency axis of the spectra, in Hz.
    static constexpr double kShownMaxHz = 500.0;

    struct FrameWidgets
    {
        QTextEdit *textEdit = nullptr;
        QLabel *plotArea = nullptr;
        QComboBox *comboBox = nullptr;
        QSpinBox *spinStart = nullptr;
        QSpinBox *spinEnd = nullptr;
    };

    // A curve with the axes and spin-box values it is shown with.
    struct CurvePlot : SingleCurve
    {
        double spinStart = 0.0;
        double spinEnd = 0.0;
    };

    // The words of one analysis, each in the dialog's own translation.
    struct AnalysisWords
    {
        QString heading; // the first line of the characteristic-value text
        // The print heading with %1 for the channel name: one message, so
        // that each language spaces (or joins) the words its own way.
        QString printTitle;
        QString analysisName; // the analysis as the print dialog names it
        QString plotTitle;
    };

    AnalysisDialogFrame(TRecordData *record, QWidget *parent);

    // Window flags, the combo's popup, the plot inside the plot area.
    void setUpFrame(const FrameWidgets &widgets);
    // The record's names of its first channels, at most eight.
    void fillChannelNames();
    // The x-range refusal, in the dialog's own words.
    virtual QString rangeMessage() const = 0;

    // Replaces the curve, the provider and the axes. The previous curve is
    // detached before its data goes.
    void showCurve(CurvePlot plot);
    // An empty plot with the given title and x range, for an analysis that
    // has nothing to show.
    void showNoCurve(const QString &title, double xMin, double xMax);
    // A curve of the recording's samples over time in ms, from the first
    // sample's time to N sample intervals, with a fifth of its span above and
    // below it.
    void showTimeCurve(TimeCurve curve, const QString &unit, const QString &title);
    void appendLine(const QString &text);

    // Clears the characteristic-value text and returns the chosen channel
    // (-1 when none is).
    int startAnalysis();
    // Writes the heading and the channel to the text and starts the print
    // information. An analysis that was not done shows an empty plot over
    // xMin..xMax and its reason, and false is returned.
    bool presentOutcome(int channel, const AnalysisWords &words, AnalysisOutcome outcome, double xMin, double xMax);
    // A spectrum's curve over 0..500 Hz, with the given y range.
    void showSpectrum(SpectrumCurve spectrum, const QString &unit, const QString &title, double yMin, double yMax);
    // The curve's maximum and the channel's FFT main frequency, in the text
    // and in the print information.
    void reportMaximum(int channel, double maximum, const QString &unit);
    QString outcomeMessage(AnalysisOutcome outcome) const;

    int samplesPerChannel() const;
    double sampleRate() const;
    double firstSampleMs() const;
    const double *channelSamples(int channel) const;
    QString channelName(int channel) const;
    // "Pa" for a sound channel, else the unit the samples were read in.
    QString channelUnit(int channel) const;
    int channelsOffered() const;

    TRecordData *shownRecord;
    AnalysePrintInfo analysePrintInfo;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static void setTruncated(QSpinBox *spin, double value);
    void fitTextAreaTo(const QString &line);
    void fitWidthToContents();
    void keepOnScreen();

    FrameWidgets frameWidgets;
    // The form's width and its text area's, which hold the Chinese texts.
    int designWidth = 0;
    int designTextWidth = 0;
    std::unique_ptr<SingleCurveView> curveView;
};
