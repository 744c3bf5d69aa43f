; Made by tools/make_levels.py from tools/level_maps/level7.map: change the map, not this file.
[LevelInfo]
Name=The Ponds
Difficulty=Normal
SmallTanks=5
LargeTanks=3
BautaTanks=1
FastTanks=3
SmartTanks=0

[Wall0]
WallType=3
Top=80
Left=120

[Wall1]
WallType=3
Top=80
Left=160

[Wall2]
WallType=3
Top=80
Left=400

[Wall3]
WallType=3
Top=80
Left=440

[Wall4]
WallType=3
Top=120
Left=80

[Wall5]
WallType=3
Top=120
Left=120

[Wall6]
WallType=3
Top=120
Left=160

[Wall7]
WallType=3
Top=120
Left=200

[Wall8]
WallType=3
Top=120
Left=360

[Wall9]
WallType=3
Top=120
Left=400

[Wall10]
WallType=3
Top=120
Left=440

[Wall11]
WallType=3
Top=120
Left=480

[Wall12]
WallType=3
Top=160
Left=120

[Wall13]
WallType=3
Top=160
Left=160

[Wall14]
WallType=3
Top=160
Left=400

[Wall15]
WallType=3
Top=160
Left=440

[Wall16]
WallType=4
Top=240
Left=0

[Wall17]
WallType=4
Top=240
Left=20

[Wall18]
WallType=2
Top=240
Left=120

[Wall19]
WallType=4
Top=240
Left=240

[Wall20]
WallType=4
Top=240
Left=260

[Wall21]
WallType=4
Top=240
Left=280

[Wall22]
WallType=4
Top=240
Left=300

[Wall23]
WallType=4
Top=240
Left=320

[Wall24]
WallType=4
Top=240
Left=340

[Wall25]
WallType=2
Top=240
Left=440

[Wall26]
WallType=4
Top=240
Left=600

[Wall27]
WallType=4
Top=240
Left=620

[Wall28]
WallType=4
Top=260
Left=0

[Wall29]
WallType=4
Top=260
Left=20

[Wall30]
WallType=4
Top=260
Left=600

[Wall31]
WallType=4
Top=260
Left=620

[Wall32]
WallType=3
Top=320
Left=160

[Wall33]
WallType=3
Top=320
Left=200

[Wall34]
WallType=3
Top=320
Left=240

[Wall35]
WallType=3
Top=320
Left=360

[Wall36]
WallType=3
Top=320
Left=400

[Wall37]
WallType=3
Top=320
Left=440

[Wall38]
WallType=4
Top=360
Left=200

[Wall39]
WallType=4
Top=360
Left=220

[Wall40]
WallType=4
Top=360
Left=240

[Wall41]
WallType=4
Top=360
Left=260

[Wall42]
WallType=4
Top=360
Left=360

[Wall43]
WallType=4
Top=360
Left=380

[Wall44]
WallType=4
Top=360
Left=400

[Wall45]
WallType=4
Top=360
Left=420

[Wall46]
WallType=4
Top=400
Left=260

[Wall47]
WallType=4
Top=400
Left=280

[Wall48]
WallType=4
Top=400
Left=300

[Wall49]
WallType=4
Top=400
Left=320

[Wall50]
WallType=4
Top=400
Left=340

[Wall51]
WallType=4
Top=400
Left=360

[Wall52]
WallType=4
Top=420
Left=260

[Wall53]
WallType=4
Top=420
Left=360

[Wall54]
WallType=4
Top=440
Left=260

[Wall55]
WallType=4
Top=440
Left=360

[Wall56]
WallType=4
Top=460
Left=260

[Wall57]
WallType=4
Top=460
Left=360
