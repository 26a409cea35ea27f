#pragma once

#include <QObject>

namespace data::profile {

// A status profile. Only the status enumerations live here so far: roster
// users publish an icon and colour of their status; the profile itself with
// its triggers and actions belongs to the status-profile model.
class Profile : public QObject
{
    Q_OBJECT
public:
    enum StatusIcon : int {
        Available = 1,
        Homeoffice = 2,
        HardWorking = 3,
        Dnd = 4,
        DndAlt = 5,
        DndMeeting = 6,
        Coffee = 7,
        Tea = 8,
        Smoking = 9,
        Dining = 10,
        Pause = 11,
        Lunch = 12,
        Calendar = 13,
        Clock = 14,
        Shopping = 15,
        Beach = 16,
        Nature = 17,
        Moon = 18,
        Stroller = 19,
        Sick = 20,
        Commute = 21,
        Walking = 22,
        Car = 23,
        Bus = 24,
        Train = 25,
        Motorbike = 26,
        Bike = 27,
        Plane = 28,
        Checkmark = 29,
        Questionmark = 30,
        Cross = 31,
        Exclamationmark = 32,
        Pin = 33,
        Anchor = 34,
    };
    Q_ENUM(StatusIcon)

    enum StatusColor : int {
        Green = 1,
        Red = 2,
        Yellow = 3,
        Blue = 4,
        Purple = 5,
    };
    Q_ENUM(StatusColor)

    using QObject::QObject;
};

} // namespace data::profile
