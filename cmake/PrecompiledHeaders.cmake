# Precompiled headers for the widget-heavy libraries and test programs. With
# GCC 12 a file of theirs compiles about 1 to 1.5 CPU-seconds faster with it,
# while the header itself costs about 15 to 19 CPU-seconds to build: it pays in
# targets of twenty files or more (shell, shell widgets, analysis,
# instruments and the larger test programs), not in the views (19 files).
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
  # Clang checks the header files' times recorded in its precompiled header;
  # one the compiler cache made in another clone would then be refused.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
