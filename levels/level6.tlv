; Made by tools/make_levels.py from tools/level_maps/level6.map: change the map, not this file.
[LevelInfo]
Name=Sandpit
Difficulty=Normal
SmallTanks=5
LargeTanks=3
BautaTanks=1
FastTanks=2
SmartTanks=0

[Wall0]
WallType=6
Top=80
Left=80

[Wall1]
WallType=6
Top=80
Left=120

[Wall2]
WallType=4
Top=80
Left=260

[Wall3]
WallType=4
Top=80
Left=280

[Wall4]
WallType=4
Top=80
Left=300

[Wall5]
WallType=4
Top=80
Left=320

[Wall6]
WallType=4
Top=80
Left=340

[Wall7]
WallType=4
Top=80
Left=360

[Wall8]
WallType=6
Top=80
Left=480

[Wall9]
WallType=6
Top=80
Left=520

[Wall10]
WallType=6
Top=160
Left=40

[Wall11]
WallType=6
Top=160
Left=80

[Wall12]
WallType=1
Top=160
Left=200

[Wall13]
WallType=1
Top=160
Left=400

[Wall14]
WallType=6
Top=160
Left=520

[Wall15]
WallType=6
Top=160
Left=560

[Wall16]
WallType=6
Top=200
Left=40

[Wall17]
WallType=6
Top=200
Left=80

[Wall18]
WallType=6
Top=200
Left=520

[Wall19]
WallType=6
Top=200
Left=560

[Wall20]
WallType=4
Top=240
Left=160

[Wall21]
WallType=4
Top=240
Left=180

[Wall22]
WallType=4
Top=240
Left=200

[Wall23]
WallType=4
Top=240
Left=220

[Wall24]
WallType=6
Top=240
Left=280

[Wall25]
WallType=6
Top=240
Left=320

[Wall26]
WallType=6
Top=240
Left=360

[Wall27]
WallType=6
Top=240
Left=400

[Wall28]
WallType=4
Top=240
Left=480

[Wall29]
WallType=4
Top=240
Left=500

[Wall30]
WallType=4
Top=240
Left=520

[Wall31]
WallType=4
Top=240
Left=540

[Wall32]
WallType=4
Top=320
Left=80

[Wall33]
WallType=4
Top=320
Left=100

[Wall34]
WallType=6
Top=320
Left=160

[Wall35]
WallType=6
Top=320
Left=200

[Wall36]
WallType=6
Top=320
Left=440

[Wall37]
WallType=6
Top=320
Left=480

[Wall38]
WallType=4
Top=320
Left=560

[Wall39]
WallType=4
Top=320
Left=580

[Wall40]
WallType=4
Top=340
Left=80

[Wall41]
WallType=4
Top=340
Left=100

[Wall42]
WallType=4
Top=340
Left=560

[Wall43]
WallType=4
Top=340
Left=580

[Wall44]
WallType=4
Top=400
Left=260

[Wall45]
WallType=4
Top=400
Left=280

[Wall46]
WallType=4
Top=400
Left=300

[Wall47]
WallType=4
Top=400
Left=320

[Wall48]
WallType=4
Top=400
Left=340

[Wall49]
WallType=4
Top=400
Left=360

[Wall50]
WallType=4
Top=420
Left=260

[Wall51]
WallType=4
Top=420
Left=360

[Wall52]
WallType=4
Top=440
Left=260

[Wall53]
WallType=4
Top=440
Left=360

[Wall54]
WallType=4
Top=460
Left=260

[Wall55]
WallType=4
Top=460
Left=360
