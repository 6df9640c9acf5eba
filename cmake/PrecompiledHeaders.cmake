# Precompiled headers for the widget-heavy libraries and test programs: a
# typical file of theirs spends about half its compile time in the Qt and Qwt
# headers. Only headers that most of a target's files include are listed; a
# larger set costs every file more to load than it saves.
option(BRANTEL_PCH "Precompile the Qt and Qwt headers of the widget-heavy targets" ON)

set(BRANTEL_PCH_WIDGETS
  <vector> <memory> <algorithm> <functional> <cmath>
  <QObject> <QString> <QStringList> <QVector> <QList> <QMap> <QHash> <QVariant> <QPointer>
  <QDir> <QFile> <QFileInfo> <QTimer> <QEvent>
  <QWidget> <QDialog> <QFrame> <QLabel> <QPushButton> <QToolButton> <QLineEdit> <QComboBox>
  <QCheckBox> <QBoxLayout> <QGridLayout> <QPainter> <QAction> <QMenu> <QMessageBox>
  <QTableView> <QHeaderView> <QMouseEvent> <QApplication>)
set(BRANTEL_PCH_QWT
  <qwt_plot.h> <qwt_plot_curve.h> <qwt_scale_map.h> <qwt_series_data.h> <qwt_scale_widget.h>
  <qwt_text.h>)
set(BRANTEL_PCH_TEST <QTest> <QSignalSpy> <QTemporaryDir>)

# brantel_precompile_headers(target [QWT] [TEST]): the widget set, plus Qwt's
# plot headers for targets that link Qwt, plus QtTest's for test programs.
function(brantel_precompile_headers target)
  if(NOT BRANTEL_PCH)
    return()
  endif()
  cmake_parse_arguments(P "QWT;TEST" "" "" ${ARGN})
  set(headers ${BRANTEL_PCH_WIDGETS})
  if(P_QWT)
    list(APPEND headers ${BRANTEL_PCH_QWT})
  endif()
  if(P_TEST)
    list(APPEND headers ${BRANTEL_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
