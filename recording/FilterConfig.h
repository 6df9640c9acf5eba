#pragma once

// One filter setting; the filter dialog edits three of them.
class FilterConfig
{
public:
    virtual ~FilterConfig() = default;
    int value = 0;
};
