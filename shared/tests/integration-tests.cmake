# the desktop integration work registers its tests here
