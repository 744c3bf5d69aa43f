; Made by tools/make_levels.py from tools/level_maps/level18.map: change the map, not this file.
[LevelInfo]
Name=Bridges
Difficulty=Hard
SmallTanks=4
LargeTanks=5
BautaTanks=4
FastTanks=5
SmartTanks=3

[Wall0]
WallType=4
Top=60
Left=120

[Wall1]
WallType=4
Top=60
Left=140

[Wall2]
WallType=4
Top=60
Left=160

[Wall3]
WallType=4
Top=60
Left=180

[Wall4]
WallType=4
Top=60
Left=440

[Wall5]
WallType=4
Top=60
Left=460

[Wall6]
WallType=4
Top=60
Left=480

[Wall7]
WallType=4
Top=60
Left=500

[Wall8]
WallType=2
Top=120
Left=40

[Wall9]
WallType=2
Top=120
Left=80

[Wall10]
WallType=1
Top=120
Left=200

[Wall11]
WallType=1
Top=120
Left=400

[Wall12]
WallType=2
Top=120
Left=520

[Wall13]
WallType=2
Top=120
Left=560

[Wall14]
WallType=3
Top=160
Left=0

[Wall15]
WallType=3
Top=160
Left=40

[Wall16]
WallType=3
Top=160
Left=80

[Wall17]
WallType=3
Top=160
Left=120

[Wall18]
WallType=5
Top=160
Left=160

[Wall19]
WallType=3
Top=160
Left=200

[Wall20]
WallType=3
Top=160
Left=240

[Wall21]
WallType=3
Top=160
Left=280

[Wall22]
WallType=3
Top=160
Left=320

[Wall23]
WallType=3
Top=160
Left=360

[Wall24]
WallType=3
Top=160
Left=400

[Wall25]
WallType=5
Top=160
Left=440

[Wall26]
WallType=3
Top=160
Left=480

[Wall27]
WallType=3
Top=160
Left=520

[Wall28]
WallType=3
Top=160
Left=560

[Wall29]
WallType=3
Top=160
Left=600

[Wall30]
WallType=3
Top=200
Left=0

[Wall31]
WallType=3
Top=200
Left=40

[Wall32]
WallType=3
Top=200
Left=80

[Wall33]
WallType=3
Top=200
Left=120

[Wall34]
WallType=5
Top=200
Left=160

[Wall35]
WallType=3
Top=200
Left=200

[Wall36]
WallType=3
Top=200
Left=240

[Wall37]
WallType=3
Top=200
Left=280

[Wall38]
WallType=3
Top=200
Left=320

[Wall39]
WallType=3
Top=200
Left=360

[Wall40]
WallType=3
Top=200
Left=400

[Wall41]
WallType=5
Top=200
Left=440

[Wall42]
WallType=3
Top=200
Left=480

[Wall43]
WallType=3
Top=200
Left=520

[Wall44]
WallType=3
Top=200
Left=560

[Wall45]
WallType=3
Top=200
Left=600

[Wall46]
WallType=4
Top=240
Left=120

[Wall47]
WallType=4
Top=240
Left=140

[Wall48]
WallType=4
Top=240
Left=200

[Wall49]
WallType=4
Top=240
Left=220

[Wall50]
WallType=4
Top=240
Left=400

[Wall51]
WallType=4
Top=240
Left=420

[Wall52]
WallType=4
Top=240
Left=480

[Wall53]
WallType=4
Top=240
Left=500

[Wall54]
WallType=4
Top=260
Left=120

[Wall55]
WallType=4
Top=260
Left=140

[Wall56]
WallType=4
Top=260
Left=200

[Wall57]
WallType=4
Top=260
Left=220

[Wall58]
WallType=4
Top=260
Left=400

[Wall59]
WallType=4
Top=260
Left=420

[Wall60]
WallType=4
Top=260
Left=480

[Wall61]
WallType=4
Top=260
Left=500

[Wall62]
WallType=6
Top=320
Left=80

[Wall63]
WallType=6
Top=320
Left=120

[Wall64]
WallType=6
Top=320
Left=160

[Wall65]
WallType=1
Top=320
Left=240

[Wall66]
WallType=1
Top=320
Left=360

[Wall67]
WallType=6
Top=320
Left=440

[Wall68]
WallType=6
Top=320
Left=480

[Wall69]
WallType=6
Top=320
Left=520

[Wall70]
WallType=1
Top=400
Left=240

[Wall71]
WallType=4
Top=400
Left=280

[Wall72]
WallType=4
Top=400
Left=300

[Wall73]
WallType=4
Top=400
Left=320

[Wall74]
WallType=4
Top=400
Left=340

[Wall75]
WallType=1
Top=400
Left=360

[Wall76]
WallType=4
Top=440
Left=260

[Wall77]
WallType=4
Top=440
Left=360

[Wall78]
WallType=4
Top=460
Left=260

[Wall79]
WallType=4
Top=460
Left=360
