#pragma once

#include "CareerChart.h"

#include <QWidget>

// The career's chart in the window, in the desktop's colours and font, light or dark, whatever
// their size.
class CareerChartView : public QWidget {
    Q_OBJECT
public:
    explicit CareerChartView(QWidget* parent = nullptr);

    void ShowData(const CareerChartData& data);

    // The colours of a palette: its own, with the two rhythms and the marks in colours that
    // stand out on its base, light or dark.
    static ChartColours ColoursOf(const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CareerChartData m_data;
};
