// What the result panel shows after a play.
#pragma once

enum class ResultMode { Tutorial = 0, Practice = 1, NewRecordSolo = 2, NewRecordVOK = 3 };
