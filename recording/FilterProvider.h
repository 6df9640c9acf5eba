#pragma once

#include "DataProviderAbstract.h"

class FilterConfig;

// Copies the first series of its source provider and computes statistics;
// the filter setting is carried along for the dialogs but not applied.
class FilterProvider : public DataProviderAbstract
{
public:
    int compute() override;

    void setConfig(FilterConfig *config) { filterConfig = config; }
    FilterConfig *config() const { return filterConfig; }

private:
    FilterConfig *filterConfig = nullptr;
};
