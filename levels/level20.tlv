; Made by tools/make_levels.py from tools/level_maps/level20.map: change the map, not this file.
[LevelInfo]
Name=The Island
Difficulty=Hard
SmallTanks=4
LargeTanks=5
BautaTanks=4
FastTanks=6
SmartTanks=3

[Wall0]
WallType=3
Top=80
Left=80

[Wall1]
WallType=3
Top=80
Left=120

[Wall2]
WallType=3
Top=80
Left=160

[Wall3]
WallType=3
Top=80
Left=200

[Wall4]
WallType=5
Top=80
Left=240

[Wall5]
WallType=5
Top=80
Left=280

[Wall6]
WallType=3
Top=80
Left=320

[Wall7]
WallType=3
Top=80
Left=360

[Wall8]
WallType=3
Top=80
Left=400

[Wall9]
WallType=3
Top=80
Left=440

[Wall10]
WallType=3
Top=80
Left=480

[Wall11]
WallType=3
Top=80
Left=520

[Wall12]
WallType=3
Top=120
Left=80

[Wall13]
WallType=3
Top=120
Left=520

[Wall14]
WallType=5
Top=160
Left=80

[Wall15]
WallType=2
Top=160
Left=200

[Wall16]
WallType=2
Top=160
Left=240

[Wall17]
WallType=1
Top=160
Left=360

[Wall18]
WallType=1
Top=160
Left=400

[Wall19]
WallType=5
Top=160
Left=520

[Wall20]
WallType=3
Top=200
Left=80

[Wall21]
WallType=4
Top=200
Left=200

[Wall22]
WallType=4
Top=200
Left=220

[Wall23]
WallType=4
Top=200
Left=240

[Wall24]
WallType=4
Top=200
Left=260

[Wall25]
WallType=4
Top=200
Left=360

[Wall26]
WallType=4
Top=200
Left=380

[Wall27]
WallType=4
Top=200
Left=400

[Wall28]
WallType=4
Top=200
Left=420

[Wall29]
WallType=3
Top=200
Left=520

[Wall30]
WallType=3
Top=240
Left=80

[Wall31]
WallType=3
Top=240
Left=520

[Wall32]
WallType=3
Top=280
Left=80

[Wall33]
WallType=3
Top=280
Left=120

[Wall34]
WallType=3
Top=280
Left=160

[Wall35]
WallType=3
Top=280
Left=200

[Wall36]
WallType=3
Top=280
Left=240

[Wall37]
WallType=5
Top=280
Left=280

[Wall38]
WallType=5
Top=280
Left=320

[Wall39]
WallType=3
Top=280
Left=360

[Wall40]
WallType=3
Top=280
Left=400

[Wall41]
WallType=3
Top=280
Left=440

[Wall42]
WallType=3
Top=280
Left=480

[Wall43]
WallType=3
Top=280
Left=520

[Wall44]
WallType=2
Top=320
Left=40

[Wall45]
WallType=6
Top=320
Left=200

[Wall46]
WallType=6
Top=320
Left=240

[Wall47]
WallType=6
Top=320
Left=360

[Wall48]
WallType=6
Top=320
Left=400

[Wall49]
WallType=2
Top=320
Left=560

[Wall50]
WallType=1
Top=400
Left=240

[Wall51]
WallType=4
Top=400
Left=280

[Wall52]
WallType=4
Top=400
Left=300

[Wall53]
WallType=4
Top=400
Left=320

[Wall54]
WallType=4
Top=400
Left=340

[Wall55]
WallType=1
Top=400
Left=360

[Wall56]
WallType=4
Top=440
Left=260

[Wall57]
WallType=4
Top=440
Left=360

[Wall58]
WallType=4
Top=460
Left=260

[Wall59]
WallType=4
Top=460
Left=360
