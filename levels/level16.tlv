; Made by tools/make_levels.py from tools/level_maps/level16.map: change the map, not this file.
[LevelInfo]
Name=Stone Garden
Difficulty=Hard
SmallTanks=4
LargeTanks=5
BautaTanks=3
FastTanks=5
SmartTanks=2

[Wall0]
WallType=1
Top=40
Left=80

[Wall1]
WallType=6
Top=40
Left=200

[Wall2]
WallType=6
Top=40
Left=240

[Wall3]
WallType=6
Top=40
Left=360

[Wall4]
WallType=6
Top=40
Left=400

[Wall5]
WallType=1
Top=40
Left=520

[Wall6]
WallType=1
Top=120
Left=0

[Wall7]
WallType=1
Top=120
Left=120

[Wall8]
WallType=2
Top=120
Left=160

[Wall9]
WallType=1
Top=120
Left=280

[Wall10]
WallType=1
Top=120
Left=320

[Wall11]
WallType=2
Top=120
Left=440

[Wall12]
WallType=1
Top=120
Left=480

[Wall13]
WallType=1
Top=120
Left=600

[Wall14]
WallType=4
Top=180
Left=120

[Wall15]
WallType=4
Top=180
Left=140

[Wall16]
WallType=4
Top=180
Left=480

[Wall17]
WallType=4
Top=180
Left=500

[Wall18]
WallType=2
Top=200
Left=40

[Wall19]
WallType=2
Top=200
Left=80

[Wall20]
WallType=1
Top=200
Left=200

[Wall21]
WallType=6
Top=200
Left=320

[Wall22]
WallType=6
Top=200
Left=360

[Wall23]
WallType=1
Top=200
Left=480

[Wall24]
WallType=2
Top=200
Left=560

[Wall25]
WallType=2
Top=200
Left=600

[Wall26]
WallType=4
Top=260
Left=200

[Wall27]
WallType=4
Top=260
Left=220

[Wall28]
WallType=4
Top=260
Left=240

[Wall29]
WallType=4
Top=260
Left=260

[Wall30]
WallType=4
Top=260
Left=280

[Wall31]
WallType=4
Top=260
Left=300

[Wall32]
WallType=4
Top=260
Left=400

[Wall33]
WallType=4
Top=260
Left=420

[Wall34]
WallType=4
Top=260
Left=440

[Wall35]
WallType=4
Top=260
Left=460

[Wall36]
WallType=4
Top=260
Left=480

[Wall37]
WallType=4
Top=260
Left=500

[Wall38]
WallType=1
Top=280
Left=80

[Wall39]
WallType=6
Top=280
Left=160

[Wall40]
WallType=6
Top=280
Left=200

[Wall41]
WallType=6
Top=280
Left=440

[Wall42]
WallType=6
Top=280
Left=480

[Wall43]
WallType=1
Top=280
Left=560

[Wall44]
WallType=1
Top=320
Left=160

[Wall45]
WallType=1
Top=320
Left=480

[Wall46]
WallType=1
Top=400
Left=240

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
WallType=1
Top=400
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
