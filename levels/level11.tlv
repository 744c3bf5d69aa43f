; Made by tools/make_levels.py from tools/level_maps/level11.map: change the map, not this file.
[LevelInfo]
Name=Fortress
Difficulty=Tricky
SmallTanks=5
LargeTanks=4
BautaTanks=2
FastTanks=4
SmartTanks=1

[Wall0]
WallType=4
Top=80
Left=40

[Wall1]
WallType=4
Top=80
Left=60

[Wall2]
WallType=4
Top=80
Left=80

[Wall3]
WallType=4
Top=80
Left=100

[Wall4]
WallType=4
Top=80
Left=120

[Wall5]
WallType=4
Top=80
Left=140

[Wall6]
WallType=4
Top=80
Left=200

[Wall7]
WallType=4
Top=80
Left=220

[Wall8]
WallType=4
Top=80
Left=240

[Wall9]
WallType=4
Top=80
Left=260

[Wall10]
WallType=4
Top=80
Left=360

[Wall11]
WallType=4
Top=80
Left=380

[Wall12]
WallType=4
Top=80
Left=400

[Wall13]
WallType=4
Top=80
Left=420

[Wall14]
WallType=4
Top=80
Left=480

[Wall15]
WallType=4
Top=80
Left=500

[Wall16]
WallType=4
Top=80
Left=520

[Wall17]
WallType=4
Top=80
Left=540

[Wall18]
WallType=4
Top=80
Left=560

[Wall19]
WallType=4
Top=80
Left=580

[Wall20]
WallType=4
Top=100
Left=40

[Wall21]
WallType=4
Top=100
Left=140

[Wall22]
WallType=4
Top=100
Left=480

[Wall23]
WallType=4
Top=100
Left=580

[Wall24]
WallType=4
Top=120
Left=40

[Wall25]
WallType=2
Top=120
Left=80

[Wall26]
WallType=4
Top=120
Left=140

[Wall27]
WallType=2
Top=120
Left=280

[Wall28]
WallType=2
Top=120
Left=320

[Wall29]
WallType=4
Top=120
Left=480

[Wall30]
WallType=2
Top=120
Left=520

[Wall31]
WallType=4
Top=120
Left=580

[Wall32]
WallType=4
Top=140
Left=40

[Wall33]
WallType=4
Top=140
Left=140

[Wall34]
WallType=4
Top=140
Left=480

[Wall35]
WallType=4
Top=140
Left=580

[Wall36]
WallType=4
Top=160
Left=40

[Wall37]
WallType=4
Top=160
Left=60

[Wall38]
WallType=4
Top=160
Left=120

[Wall39]
WallType=4
Top=160
Left=140

[Wall40]
WallType=4
Top=160
Left=480

[Wall41]
WallType=4
Top=160
Left=500

[Wall42]
WallType=4
Top=160
Left=560

[Wall43]
WallType=4
Top=160
Left=580

[Wall44]
WallType=1
Top=240
Left=0

[Wall45]
WallType=1
Top=240
Left=120

[Wall46]
WallType=1
Top=240
Left=160

[Wall47]
WallType=4
Top=240
Left=280

[Wall48]
WallType=4
Top=240
Left=300

[Wall49]
WallType=4
Top=240
Left=320

[Wall50]
WallType=4
Top=240
Left=340

[Wall51]
WallType=1
Top=240
Left=440

[Wall52]
WallType=1
Top=240
Left=480

[Wall53]
WallType=1
Top=240
Left=600

[Wall54]
WallType=4
Top=320
Left=120

[Wall55]
WallType=4
Top=320
Left=140

[Wall56]
WallType=2
Top=320
Left=280

[Wall57]
WallType=2
Top=320
Left=320

[Wall58]
WallType=4
Top=320
Left=480

[Wall59]
WallType=4
Top=320
Left=500

[Wall60]
WallType=4
Top=340
Left=120

[Wall61]
WallType=4
Top=340
Left=140

[Wall62]
WallType=4
Top=340
Left=480

[Wall63]
WallType=4
Top=340
Left=500

[Wall64]
WallType=1
Top=400
Left=240

[Wall65]
WallType=4
Top=400
Left=280

[Wall66]
WallType=4
Top=400
Left=300

[Wall67]
WallType=4
Top=400
Left=320

[Wall68]
WallType=4
Top=400
Left=340

[Wall69]
WallType=1
Top=400
Left=360

[Wall70]
WallType=4
Top=440
Left=260

[Wall71]
WallType=4
Top=440
Left=360

[Wall72]
WallType=4
Top=460
Left=260

[Wall73]
WallType=4
Top=460
Left=360
