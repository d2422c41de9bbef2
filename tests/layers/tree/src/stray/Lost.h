#pragma once  // a folder out of the order
