#pragma once

#include "DataProviderAbstract.h"

// Series filled by somebody else: a source's conversion of raw samples, or
// the shell and the dialogs from the loaded recording.
class rawProvider : public DataProviderAbstract
{
public:
    void setXValues(double *x, int seriesIndex) override;
    int compute() override { return 0; }
};
