; Made by tools/make_levels.py from tools/level_maps/level2.map: change the map, not this file.
[LevelInfo]
Name=Brick Yard
Difficulty=Easy
SmallTanks=5
LargeTanks=2
BautaTanks=0
FastTanks=0
SmartTanks=0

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
Left=480

[Wall7]
WallType=4
Top=80
Left=500

[Wall8]
WallType=4
Top=80
Left=520

[Wall9]
WallType=4
Top=80
Left=540

[Wall10]
WallType=4
Top=80
Left=560

[Wall11]
WallType=4
Top=80
Left=580

[Wall12]
WallType=4
Top=100
Left=40

[Wall13]
WallType=4
Top=100
Left=60

[Wall14]
WallType=4
Top=100
Left=80

[Wall15]
WallType=4
Top=100
Left=100

[Wall16]
WallType=4
Top=100
Left=120

[Wall17]
WallType=4
Top=100
Left=140

[Wall18]
WallType=4
Top=100
Left=480

[Wall19]
WallType=4
Top=100
Left=500

[Wall20]
WallType=4
Top=100
Left=520

[Wall21]
WallType=4
Top=100
Left=540

[Wall22]
WallType=4
Top=100
Left=560

[Wall23]
WallType=4
Top=100
Left=580

[Wall24]
WallType=4
Top=160
Left=200

[Wall25]
WallType=4
Top=160
Left=220

[Wall26]
WallType=4
Top=160
Left=240

[Wall27]
WallType=4
Top=160
Left=260

[Wall28]
WallType=4
Top=160
Left=280

[Wall29]
WallType=4
Top=160
Left=300

[Wall30]
WallType=4
Top=160
Left=320

[Wall31]
WallType=4
Top=160
Left=340

[Wall32]
WallType=4
Top=160
Left=360

[Wall33]
WallType=4
Top=160
Left=380

[Wall34]
WallType=4
Top=160
Left=400

[Wall35]
WallType=4
Top=160
Left=420

[Wall36]
WallType=4
Top=220
Left=80

[Wall37]
WallType=4
Top=220
Left=100

[Wall38]
WallType=4
Top=220
Left=520

[Wall39]
WallType=4
Top=220
Left=540

[Wall40]
WallType=4
Top=240
Left=80

[Wall41]
WallType=4
Top=240
Left=100

[Wall42]
WallType=4
Top=240
Left=220

[Wall43]
WallType=4
Top=240
Left=240

[Wall44]
WallType=4
Top=240
Left=380

[Wall45]
WallType=4
Top=240
Left=400

[Wall46]
WallType=4
Top=240
Left=520

[Wall47]
WallType=4
Top=240
Left=540

[Wall48]
WallType=4
Top=260
Left=80

[Wall49]
WallType=4
Top=260
Left=100

[Wall50]
WallType=4
Top=260
Left=220

[Wall51]
WallType=4
Top=260
Left=240

[Wall52]
WallType=4
Top=260
Left=380

[Wall53]
WallType=4
Top=260
Left=400

[Wall54]
WallType=4
Top=260
Left=520

[Wall55]
WallType=4
Top=260
Left=540

[Wall56]
WallType=4
Top=280
Left=80

[Wall57]
WallType=4
Top=280
Left=100

[Wall58]
WallType=4
Top=280
Left=220

[Wall59]
WallType=4
Top=280
Left=240

[Wall60]
WallType=4
Top=280
Left=380

[Wall61]
WallType=4
Top=280
Left=400

[Wall62]
WallType=4
Top=280
Left=520

[Wall63]
WallType=4
Top=280
Left=540

[Wall64]
WallType=4
Top=300
Left=220

[Wall65]
WallType=4
Top=300
Left=240

[Wall66]
WallType=4
Top=300
Left=380

[Wall67]
WallType=4
Top=300
Left=400

[Wall68]
WallType=4
Top=340
Left=120

[Wall69]
WallType=4
Top=340
Left=140

[Wall70]
WallType=4
Top=340
Left=160

[Wall71]
WallType=4
Top=340
Left=180

[Wall72]
WallType=4
Top=340
Left=200

[Wall73]
WallType=4
Top=340
Left=220

[Wall74]
WallType=4
Top=340
Left=400

[Wall75]
WallType=4
Top=340
Left=420

[Wall76]
WallType=4
Top=340
Left=440

[Wall77]
WallType=4
Top=340
Left=460

[Wall78]
WallType=4
Top=340
Left=480

[Wall79]
WallType=4
Top=340
Left=500

[Wall80]
WallType=4
Top=400
Left=260

[Wall81]
WallType=4
Top=400
Left=280

[Wall82]
WallType=4
Top=400
Left=300

[Wall83]
WallType=4
Top=400
Left=320

[Wall84]
WallType=4
Top=400
Left=340

[Wall85]
WallType=4
Top=400
Left=360

[Wall86]
WallType=4
Top=420
Left=260

[Wall87]
WallType=4
Top=420
Left=360

[Wall88]
WallType=4
Top=440
Left=260

[Wall89]
WallType=4
Top=440
Left=360

[Wall90]
WallType=4
Top=460
Left=260

[Wall91]
WallType=4
Top=460
Left=360
