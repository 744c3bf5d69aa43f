; Made by tools/make_levels.py from tools/level_maps/level8.map: change the map, not this file.
[LevelInfo]
Name=Checkerboard
Difficulty=Normal
SmallTanks=4
LargeTanks=4
BautaTanks=2
FastTanks=3
SmartTanks=0

[Wall0]
WallType=1
Top=80
Left=40

[Wall1]
WallType=1
Top=80
Left=200

[Wall2]
WallType=1
Top=80
Left=400

[Wall3]
WallType=1
Top=80
Left=560

[Wall4]
WallType=1
Top=160
Left=120

[Wall5]
WallType=2
Top=160
Left=280

[Wall6]
WallType=2
Top=160
Left=320

[Wall7]
WallType=1
Top=160
Left=480

[Wall8]
WallType=1
Top=240
Left=40

[Wall9]
WallType=1
Top=240
Left=200

[Wall10]
WallType=1
Top=240
Left=400

[Wall11]
WallType=1
Top=240
Left=560

[Wall12]
WallType=4
Top=280
Left=280

[Wall13]
WallType=4
Top=280
Left=300

[Wall14]
WallType=4
Top=280
Left=320

[Wall15]
WallType=4
Top=280
Left=340

[Wall16]
WallType=1
Top=320
Left=120

[Wall17]
WallType=4
Top=320
Left=240

[Wall18]
WallType=4
Top=320
Left=260

[Wall19]
WallType=4
Top=320
Left=280

[Wall20]
WallType=4
Top=320
Left=300

[Wall21]
WallType=4
Top=320
Left=320

[Wall22]
WallType=4
Top=320
Left=340

[Wall23]
WallType=4
Top=320
Left=360

[Wall24]
WallType=4
Top=320
Left=380

[Wall25]
WallType=1
Top=320
Left=480

[Wall26]
WallType=4
Top=400
Left=260

[Wall27]
WallType=4
Top=400
Left=280

[Wall28]
WallType=4
Top=400
Left=300

[Wall29]
WallType=4
Top=400
Left=320

[Wall30]
WallType=4
Top=400
Left=340

[Wall31]
WallType=4
Top=400
Left=360

[Wall32]
WallType=4
Top=420
Left=260

[Wall33]
WallType=4
Top=420
Left=360

[Wall34]
WallType=4
Top=440
Left=260

[Wall35]
WallType=4
Top=440
Left=360

[Wall36]
WallType=4
Top=460
Left=260

[Wall37]
WallType=4
Top=460
Left=360
