/*
 * Fills in the shared record with Unique's title and its x, y and z lists.
 */
#include "minigames/speed/single/MG_unique.h"

MiniGame MG_unique::MG_basicConfig() {
    MiniGame record = BaseRecord();
    record.title = "Unique";
    record.x = {3, 3, 3, 4};
    record.y = {3, 3, 4, 4};
    record.z = {6, 6, 7, 8};
    return record;
}
