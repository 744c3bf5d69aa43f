; Made by tools/make_levels.py from tools/level_maps/level10.map: change the map, not this file.
[LevelInfo]
Name=The River
Difficulty=Tricky
SmallTanks=4
LargeTanks=4
BautaTanks=2
FastTanks=4
SmartTanks=1

[Wall0]
WallType=4
Top=80
Left=80

[Wall1]
WallType=4
Top=80
Left=100

[Wall2]
WallType=4
Top=80
Left=120

[Wall3]
WallType=4
Top=80
Left=140

[Wall4]
WallType=4
Top=80
Left=480

[Wall5]
WallType=4
Top=80
Left=500

[Wall6]
WallType=4
Top=80
Left=520

[Wall7]
WallType=4
Top=80
Left=540

[Wall8]
WallType=2
Top=120
Left=40

[Wall9]
WallType=4
Top=120
Left=200

[Wall10]
WallType=4
Top=120
Left=220

[Wall11]
WallType=4
Top=120
Left=240

[Wall12]
WallType=4
Top=120
Left=260

[Wall13]
WallType=4
Top=120
Left=280

[Wall14]
WallType=4
Top=120
Left=300

[Wall15]
WallType=4
Top=120
Left=400

[Wall16]
WallType=4
Top=120
Left=420

[Wall17]
WallType=4
Top=120
Left=440

[Wall18]
WallType=4
Top=120
Left=460

[Wall19]
WallType=4
Top=120
Left=480

[Wall20]
WallType=4
Top=120
Left=500

[Wall21]
WallType=2
Top=120
Left=560

[Wall22]
WallType=3
Top=200
Left=0

[Wall23]
WallType=3
Top=200
Left=40

[Wall24]
WallType=5
Top=200
Left=80

[Wall25]
WallType=3
Top=200
Left=120

[Wall26]
WallType=3
Top=200
Left=160

[Wall27]
WallType=3
Top=200
Left=200

[Wall28]
WallType=3
Top=200
Left=240

[Wall29]
WallType=5
Top=200
Left=280

[Wall30]
WallType=5
Top=200
Left=320

[Wall31]
WallType=3
Top=200
Left=360

[Wall32]
WallType=3
Top=200
Left=400

[Wall33]
WallType=3
Top=200
Left=440

[Wall34]
WallType=3
Top=200
Left=480

[Wall35]
WallType=5
Top=200
Left=520

[Wall36]
WallType=3
Top=200
Left=560

[Wall37]
WallType=3
Top=200
Left=600

[Wall38]
WallType=4
Top=280
Left=40

[Wall39]
WallType=4
Top=280
Left=60

[Wall40]
WallType=4
Top=280
Left=80

[Wall41]
WallType=4
Top=280
Left=100

[Wall42]
WallType=1
Top=280
Left=200

[Wall43]
WallType=1
Top=280
Left=400

[Wall44]
WallType=4
Top=280
Left=520

[Wall45]
WallType=4
Top=280
Left=540

[Wall46]
WallType=4
Top=280
Left=560

[Wall47]
WallType=4
Top=280
Left=580

[Wall48]
WallType=2
Top=320
Left=120

[Wall49]
WallType=2
Top=320
Left=160

[Wall50]
WallType=2
Top=320
Left=440

[Wall51]
WallType=2
Top=320
Left=480

[Wall52]
WallType=4
Top=360
Left=280

[Wall53]
WallType=4
Top=360
Left=300

[Wall54]
WallType=4
Top=360
Left=320

[Wall55]
WallType=4
Top=360
Left=340

[Wall56]
WallType=4
Top=400
Left=260

[Wall57]
WallType=4
Top=400
Left=280

[Wall58]
WallType=4
Top=400
Left=300

[Wall59]
WallType=4
Top=400
Left=320

[Wall60]
WallType=4
Top=400
Left=340

[Wall61]
WallType=4
Top=400
Left=360

[Wall62]
WallType=4
Top=420
Left=260

[Wall63]
WallType=4
Top=420
Left=360

[Wall64]
WallType=4
Top=440
Left=260

[Wall65]
WallType=4
Top=440
Left=360

[Wall66]
WallType=4
Top=460
Left=260

[Wall67]
WallType=4
Top=460
Left=360
