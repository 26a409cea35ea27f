// Prints the time of replacing all selectable locations and of one filter
// keystroke in their view. Goal: each under 16 ms (one frame).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

#include "cmd/location/locationlist.h"
#include "data/telephony/locationlist.h"
#include "data/telephony/locationlistproxymodel.h"

namespace {

constexpr int Locations = 5000;
constexpr int DevicesPerLocation = 3;
constexpr int Runs = 7;

vx::cmd::location::LocationList allLocations()
{
    vx::cmd::location::LocationList list;
    for (int i = 0; i < Locations; ++i) {
        vx::cmd::location::Location location;
        // 7919 shares no factor with 5000, so each number from 0 to 4999 occurs once but out of
        // order: i = 1 gives "Location 2919 B", i = 2 gives "Location 838 C".
        location.setName(QStringLiteral("Location %1 %2").arg(i * 7919 % Locations).arg(QChar(u'A' + i % 26)));
        location.setId(QStringLiteral("locations/location-%1").arg(i));
        location.setUsername(QStringLiteral("alice"));
        for (int d = 0; d < DevicesPerLocation; ++d) {
            vx::cmd::location::DeviceEntry entry;
            // Unique over all locations: device 1 of location 2 has the id 2 * 3 + 1 = 7.
            entry.phonedevice().setId(i * DevicesPerLocation + d);
            entry.phonedevice().setName(QStringLiteral("device-%1-%2").arg(i).arg(d));
            entry.phonedevice().setType(QStringLiteral("Yealink"));
            entry.phonedevice().setCapabilities({QStringLiteral("dial")});
            location.list().append(entry);
        }
        list.list().append(location);
    }
    return list;
}

// Sorts its own copy and takes the middle, index 3 of 7. The list must not be empty, since at(0)
// would then be out of range.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const vx::cmd::location::LocationList list = allLocations();
    data::LocationList locations;

    QList<double> fill;
    QList<double> keystroke;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        // The first run fills an empty list; the later six replace the 5000 locations already
        // there.
        locations.setAllLocations(list);
        fill << clock.nsecsElapsed() / 1e6;

        data::LocationListProxyModel *proxy = locations.allLocationsProxyModel();
        // Set before the clock restarts, so just the step from one typed character to two is
        // timed.
        proxy->setFilter(QStringLiteral("1"));
        clock.restart();
        proxy->setFilter(QStringLiteral("12"));
        keystroke << clock.nsecsElapsed() / 1e6;
        // Takes the filter off again, so the next replacement is timed without one and the row
        // count printed at the end is the unfiltered one.
        proxy->setFilter(QString());
        // The event loop's turn between two answers: the replaced locations
        // are released there.
        QCoreApplication::sendPostedEvents();
    }
    out << "locations: " << Locations << " of " << DevicesPerLocation << " devices, median of " << Runs << " runs\n";
    out << "setAllLocations: " << QString::number(median(fill), 'f', 2) << " ms\n";
    out << "filter keystroke (\"1\" -> \"12\", " << locations.allLocationsProxyModel()->rowCount()
        << " rows unfiltered): " << QString::number(median(keystroke), 'f', 2) << " ms\n";
    return 0;
}
